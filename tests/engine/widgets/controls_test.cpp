/*
 * Drives buttons, toggles and sliders with a simulated pointer and with direct calls, and checks
 * which events come out. Each fixture builds its control in member initializers and connects
 * counters or logs to its events. The expected lists therefore show silent changes and refused
 * input as well, by what is absent from them. Several handlers destroy or reselect controls while
 * an event is still being sent.
 */
#include "engine/graphics/renderer.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_group.h"
#include "tests/support/widget_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ButtonTest : public WidgetTest {
protected:
    // The members below are initialized before this body runs, so the button already exists here.
    ButtonTest() {
        AddWidget<Image>(button.GetNode(), "face").GetBox().Stretch();
        button.evClicked.Connect(*this, [this] { ++clicks; });
        Service<PointerDispatcher>().evAudibleClick.Connect(*this, [this] { ++sounds; });
    }

    // The face is the only thing drawn, so the first vertex of the frame is one of its corners.
    static const DrawList::PackedVertex& Corner() { return Service<Renderer>().Frame().Vertices()[0]; }

    Button& button = Place(Ui(), {{0, 0}, {200, 100}}).Add<Button>();
    int clicks = 0;
    int sounds = 0;
};

TEST_F(ButtonTest, SinksWhileHeldButKeepsItsWholeArea) {
    Press({1, 1});
    EXPECT_LT(Corner().color.r, 255);
    // The picture has shrunk away from the pointer at (1, 1). The release there must still click,
    // because the button keeps its full area.
    EXPECT_GT(Corner().position.x, 1);
    Release();
    EXPECT_EQ(Corner().color.r, 255);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 1);

    Drag({50, 50}, {500, 50});
    EXPECT_FALSE(button.IsPressed());
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, IsGreyAndDeafWhenItOrAGroupIsNotInteractable) {
    button.SetInteractable(false);
    Tap({50, 50});
    EXPECT_LT(Corner().color.r, 255);

    button.SetInteractable(true);
    Press({50, 50});
    // Turned off between press and release, and on an ancestor: the held press must not become a
    // click.
    Ui().Add<WidgetGroup>().SetInteractable(false);
    Release();
    EXPECT_LT(Corner().color.r, 255);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(sounds, 0);
}

TEST_F(ButtonTest, DoesNotStayPressedAfterBeingHidden) {
    Press({50, 50});
    button.GetNode().SetActive(false);
    Release();
    button.GetNode().SetActive(true);
    MoveTo({51, 50});
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(ButtonTest, AClickMayMoveAndDestroyEverything) {
    // Destroys the button from within its own event. Afterwards the reference is dead, so the rest
    // of the test looks at the counter alone, and the second tap finds nothing.
    button.evClicked.Connect(*this, [this] {
        button.GetNode().SetParent(Place(Ui(), {}));
        Ui().DestroyNow();
    });
    Tap({50, 50});
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

class ToggleTest : public WidgetTest {
protected:
    Toggle& AddTab(const std::string& name, float left) {
        Node& node = Place(Ui(), Rect::FromSize({left, 0}, {100, 100}), name);
        node.Add<TapArea>();
        auto& toggle = node.Add<Toggle>();
        toggle.SetGroup(&group);
        toggle.SetMark(node.AddChild("mark"));
        toggle.evChanged.Connect(*this,
                                 [this, name](bool on) { m_Heard.push_back((on ? "+" : "-") + name); });
        return toggle;
    }
    // Hands over what was logged and empties the log, so each check covers the events since the
    // one before.
    std::vector<std::string> Heard() { return std::exchange(m_Heard, {}); }

    // Must be declared before the tabs, whose initializers pass it to SetGroup.
    ToggleGroup& group = Ui().Add<ToggleGroup>();
    Toggle& a = AddTab("a", 0);
    Toggle& b = AddTab("b", 100);
    Toggle& c = AddTab("c", 200);

private:
    std::vector<std::string> m_Heard;
};

TEST_F(ToggleTest, FiresAtOnceAndOnlyOnChange) {
    a.SetOn(true);
    a.SetOn(true);
    EXPECT_THAT(Heard(), ElementsAre("+a"));

    Tap({150, 50});
    // The second tap and the SetOn(false) after it would leave the group with nothing selected,
    // which it doesn't allow, so neither fires.
    Tap({150, 50});
    b.SetOn(false);
    EXPECT_THAT(Heard(), ElementsAre("-a", "+b"));
    EXPECT_FALSE(Ui().Find("a/mark")->IsActive());
    EXPECT_TRUE(Ui().Find("b/mark")->IsActive());

    // Silence covers the whole switch: b goes off without an event too.
    c.SetOnSilently(true);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(group.Selected(), &c);

    Ui().SetActive(false);
    group.SwitchAllOff();
    // From here on b may be switched off by itself, which was refused above.
    group.SetAllowsNone(true);
    b.SetOn(true);
    b.SetOn(false);
    EXPECT_THAT(Heard(), ElementsAre("-c", "+b", "-b"));
}

TEST_F(ToggleTest, AHandlerMayChooseAnotherOrDestroyMembers) {
    a.SetOnSilently(true);
    // Runs while b is being switched on, after the fixture's own handler has logged "-a". The
    // choice of c made in here wins, so b ends up off and never reports.
    a.evChanged.Connect(*this, [this](bool) {
        a.GetNode().DestroyNow();
        c.SetOn(true);
    });
    b.SetOn(true);
    EXPECT_THAT(Heard(), ElementsAre("-a", "+c"));
    EXPECT_FALSE(b.IsOn());
    RunFrames();
    EXPECT_EQ(group.Selected(), &c);
}

class SliderTest : public WidgetTest {
protected:
    SliderTest() {
        slider.GetNode().Add<TapArea>();
        slider.SetFill(fill);
        slider.SetKnob(knob);
        slider.evChanged.Connect(*this, [this](float value) { heard.push_back(value); });
    }

    Slider& slider = Place(Ui(), {{100, 0}, {500, 100}}).Add<Slider>();
    Box& fill = AddBox(slider.GetNode(), "fill");
    Box& knob = AddWidget<Image>(slider.GetNode(), "knob").GetBox();
    std::vector<float> heard;
};

TEST_F(SliderTest, JumpsToAPressButNotUnderAGrippedKnob) {
    Tap({300, 50});
    // The slider spans 100 to 500, so a press at 300 gives 200 / 400 = 0.5 and centres the 100
    // wide knob there.
    EXPECT_THAT(fill.WorldRect(), IsRect(100, 0, 200, 100));
    EXPECT_THAT(knob.WorldRect(), IsRect(250, 0, 100, 100));

    // Grips the knob 25 right of its centre, so the value doesn't jump. At 425 the centre is at
    // 400, which gives 300 / 400 = 0.75.
    Drag({325, 50}, {425, 50}, 1);
    MoveTo({900, 500});
    Release();
    slider.SetInteractable(false);
    Drag({200, 50}, {300, 50});
    EXPECT_THAT(heard, ElementsAre(0.5f, 0.75f, 1));
}

TEST_F(SliderTest, KeepsToItsRangeAndSteps) {
    slider.SetRange(1, 10, 2);
    slider.SetValue(4.9f);
    slider.SetValue(5.2f);
    slider.SetValue(99);
    slider.SetValueSilently(1);
    // The new range lifts the value to 1. Steps count from the minimum, so 4.9 snaps to 5, and 5.2
    // does too, without a change. 99 stops at 10, although 10 isn't on a step.
    EXPECT_THAT(heard, ElementsAre(1, 5, 10));

    // An empty range leaves no length to divide by, yet a tap must still give its one value.
    slider.SetRange(3, 3);
    Tap({300, 50});
    EXPECT_EQ(slider.Value(), 3);
    EXPECT_THROW(slider.SetRange(2, 1), std::invalid_argument);
}

}  // namespace
}  // namespace quoffles
