/*
 * Drives a text field through simulated taps, keys, typed text and the clipboard, running a frame
 * after each key or piece of text. The fixture records each change event, so the tests also show
 * which actions must not raise one.
 */
#include "engine/text/text_input.h"

#include "engine/input/input.h"
#include "engine/text/label.h"
#include "tests/support/widget_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;

class TextInputTest : public WidgetTest {
protected:
    // Both points lie 5 units inside the field, which spans 100 to 500, at half its height.
    static constexpr Vec2 kLeftEnd{105, 140}, kRightEnd{495, 140};

    TextInputTest() {
        m_Field.evChanged.Connect(*this, [this](const std::string& text) { m_Changes.push_back(text); });
    }

    static void Type(std::string text) {
        Service<Input>().FeedText(std::move(text));
        RunFrames();
    }
    static void Hit(Key key, bool control = false) {
        Service<Input>().FeedKey({.key = key, .control = control});
        RunFrames();
    }
    Visual& Part(const std::string& name) const {
        return m_Field.GetNode().Find("Viewport/" + name)->Require<Visual>();
    }

    TextInput& m_Field = Place(Ui(), Rect::FromSize({100, 100}, {400, 80})).Add<TextInput>();
    std::vector<std::string> m_Changes;
};

TEST_F(TextInputTest, EditsWholeCharactersAtTheCaret) {
    Tap(kRightEnd);
    Hit(Key::Backspace);
    Type("ёж");
    Hit(Key::Left);
    Type("<b>");
    Hit(Key::Delete);
    Hit(Key::Delete);
    Hit(Key::Home);
    Hit(Key::Right);
    Hit(Key::Backspace);
    // Backspace in the empty field and the second Delete, at the end of the text, change nothing
    // and raise no event. The last Backspace removes the two-byte "ё" whole.
    EXPECT_THAT(m_Changes, ElementsAre("ёж", "ё<b>ж", "ё<b>", "<b>"));
    // Typed tags must show as literal characters instead of styling the text.
    EXPECT_EQ(dynamic_cast<Label&>(Part("Text")).PlainText(), "<b>");

    Tap(kRightEnd);
    EXPECT_EQ(m_Field.Caret(), 3);
    Tap(kLeftEnd);
    EXPECT_EQ(m_Field.Caret(), 0);
}

TEST_F(TextInputTest, TypedPastedAndSetTextPassTheSameFilter) {
    m_Device.clipboard = "a1\r\n2ж345";
    m_Field.SetLimit(4);
    Tap(kLeftEnd);
    Hit(Key::V);
    Hit(Key::V, true);
    Type("9");
    m_Field.SetDigitsOnly(true);
    Type("x");
    m_Field.SetText("-987654");
    m_Field.SetText("9876");
    // Pasting drops the line breaks before the limit of four cuts, giving "a12ж". The full field
    // refuses "9", switching to digits filters what is there, and setting the same text again is
    // silent.
    EXPECT_THAT(m_Changes, ElementsAre("a12ж", "12", "9876"));
}

TEST_F(TextInputTest, TakesKeysOnlyWhileItHasTheFocus) {
    std::vector<std::string> submitted;
    m_Field.evSubmitted.Connect(*this, [&](const std::string& text) { submitted.push_back(text); });
    m_Field.SetPlaceholder("arg:String");
    EXPECT_TRUE(Part("Placeholder").IsLive());

    m_Field.SetInteractable(false);
    Tap(kLeftEnd);
    Type("a");
    m_Field.SetInteractable(true);
    Tap(kLeftEnd);
    Type("b");
    EXPECT_TRUE(Part("Caret").IsLive());
    EXPECT_FALSE(Part("Placeholder").IsLive());
    // Enter submits and also gives up the focus, so the "c" typed next is lost; tapping elsewhere
    // does the same to "d".
    Hit(Key::Enter);
    Type("c");
    Tap(kLeftEnd);
    Tap({900, 900});
    Type("d");

    EXPECT_EQ(m_Field.Text(), "b");
    EXPECT_THAT(submitted, ElementsAre("b"));
    RunSeconds(0.7);
    EXPECT_FALSE(Part("Caret").IsLive());
}

TEST_F(TextInputTest, LongTextScrollsToKeepTheCaretInView) {
    const auto caretX = [this] { return Part("Caret").GetBox().WorldRect().Center().x; };
    Tap(kLeftEnd);
    Type(std::string(60, 'm') + "   ");
    // The caret stops 20 units inside the field's right edge, trailing spaces included. After
    // Backspace the text shifts and the caret stays there.
    EXPECT_NEAR(caretX(), 480, 3);
    Hit(Key::Backspace);
    EXPECT_NEAR(caretX(), 480, 3);
    Hit(Key::Home);
    EXPECT_NEAR(caretX(), 120, 3);
}

}  // namespace
}  // namespace quoffles
