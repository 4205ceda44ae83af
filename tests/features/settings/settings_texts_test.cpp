// What the settings show of the player and of the languages.

#include "features/settings/settings_dialog.h"
#include "features/settings/settings_panels.h"
#include "sdk/lang/lang.h"
#include "tests/ui_support/kit_test.h"

namespace quoffles {
namespace {

using SettingsTextsTest = KitTest;

TEST_F(SettingsTextsTest, TheIdentityIsShownWholeUpToSixteenCharactersAndCutAfter) {
    // The caption and its space come before any identity, even an empty one.
    const std::string caption = Lang::GetString("setting_id") + " ";
    // The limit counts the characters of the identity and not the dots: seventeen characters
    // become the first sixteen plus three dots, so the shown text is longer than the one that is
    // left whole.
    const struct {
        std::string identity;
        std::string shown;
    } cases[] = {
        {"", ""},
        {"0123456789abcdef", "0123456789abcdef"},
        {"0123456789abcdefg", "0123456789abcdef..."},
        {"gc_player-of-the-valley_dev_1", "gc_player-of-the..."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SettingsDialog_ProfilePanel::IdentityText(c.identity), caption + c.shown) << c.identity;
    }
}

TEST_F(SettingsTextsTest, EachOfferedLanguageHasItsNameAndFlag) {
    EXPECT_EQ(SettingsDialog::GetCountryFlagIconName(Lang::Locale::RU), "country_flag_ru");
    EXPECT_EQ(SettingsDialog::GetCountryFlagIconName(Lang::Locale::EN), "country_flag_en");
    // Russian is named in its own script, Japanese by its English name.
    EXPECT_EQ(SettingsDialog::ShownName(Lang::Locale::RU), "Русский");
    EXPECT_EQ(SettingsDialog::ShownName(Lang::Locale::JA), "Japanese");
    // The answer for such a language is an empty name, not an exception.
    EXPECT_EQ(SettingsDialog::ShownName(Lang::Locale::PL), "") << "a language the settings do not offer";
}

}  // namespace
}  // namespace quoffles
