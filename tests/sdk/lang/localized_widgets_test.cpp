#include "sdk/lang/localized_widgets.h"

#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"
#include "sdk/settings/corvane_settings.h"
#include "tests/support/widget_test.h"

namespace quoffles {
namespace {

using enum Lang::Locale;

class LocalizedWidgetsTest : public WidgetTest {
protected:
    LocalizedWidgetsTest() {
        CorvaneSettings::Replace({.langs = {EN, RU, JA, PL}});
        for (const std::string language : {"en", "ja", "pl"}) {
            m_Shipped.Put("content/lang/" + language + "/test.json",
                          R"({"test_hi": "Hi", "test_blank": ""})");
        }
    }

    Node& NewNode() { return AddBox(Ui(), "widget").GetNode(); }
};

TEST_F(LocalizedWidgetsTest, ALabelShowsItsTextOrWhatIsWrong) {
    const std::pair<std::string, std::string> cases[] = {
        {"test_hi", "Hi"}, {"", "<no key>"}, {"test_none", "#test_none"}, {"test_blank", "#test_blank"}};
    for (const auto& [key, shown] : cases) {
        Node& node = NewNode();
        const Label& label = node.Add<Label>();
        node.Add<LocalizedTextLabel>(key);
        RunFrames();
        EXPECT_EQ(label.PlainText(), shown);
    }
}

TEST_F(LocalizedWidgetsTest, NothingIsWrittenWhenDisabledOrWithoutALabel) {
    Node& node = NewNode();
    const Label& label = node.Add<Label>("own");
    node.Add<LocalizedTextLabel>("test_hi").SetEnabled(false);
    NewNode().Add<LocalizedTextLabel>("test_hi");
    RunFrames();
    EXPECT_EQ(label.Text(), "own");
}

TEST_F(LocalizedWidgetsTest, AnImageTakesTheFirstPictureOfItsLanguage) {
    const auto picture = [](const char* name) { return std::make_shared<Sprite>(Sprite{.name = name}); };
    const auto shown = [&] {
        Node& node = NewNode();
        const Image& image = node.Add<Image>(picture("own"));
        node.Add<LocalizeImage>(std::vector<LocalizeImage::LocalizeData>{
            {"xx", picture("unknown")}, {"ru", picture("first")}, {"RU", picture("second")}});
        return image.GetSprite()->name;
    };
    EXPECT_EQ(shown(), "own");
    Lang::SetLocale(RU);
    EXPECT_EQ(shown(), "first");
}

TEST_F(LocalizedWidgetsTest, AnAdjustedLabelFollowsTheLanguageWhenEnabled) {
    const TextFormat designed{.bold = true, .align = TextAlign::Right, .lineSpacing = 2};
    Node& node = NewNode();
    Label& label = node.Add<Label>("", designed);
    Lang::SetLocale(JA);
    node.Add<TextByLangAdjuster>(label,
                                 std::vector<TextByLangAdjuster::Data>{
                                     {.language = JA, .horizontalAlignment = TextAlign::Left, .bold = false},
                                     {.language = EN, .lineSpacing = 3}});
    EXPECT_EQ(label.Format(), (TextFormat{.bold = false, .align = TextAlign::Left, .lineSpacing = 2}));

    const auto reopenIn = [&node](Lang::Locale locale) {
        Lang::SetLocale(locale);
        node.SetActive(false);
        node.SetActive(true);
    };
    reopenIn(RU);
    EXPECT_EQ(label.Format(), designed);

    reopenIn(PL);
    EXPECT_EQ(label.Format().lineSpacing, 3);
    EXPECT_THAT(TakeLog(LogType::Error), testing::ElementsAre(testing::StartsWith("unexpected locale='PL'")));
}

}  // namespace
}  // namespace quoffles
