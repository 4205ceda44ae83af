/*
 * Checks that sound switches and volumes have defaults and survive a restart. Values go in through
 * the setters, land in the preferences, and are read again from a new Settings after Relaunch.
 */
#include "core/settings/settings.h"

#include "engine/platform/preferences.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::FieldsAre;

class SettingsTest : public EngineTest {
protected:
    // The default argument is evaluated at each call, so after a relaunch it reads the new
    // instance.
    static auto Switches(const Settings& s = Settings::Instance()) {
        return std::tuple(s.Music(), s.Voice(), s.Sfx());
    }
    static auto Volumes(const Settings& s = Settings::Instance()) {
        return std::tuple(s.MusicVolume(), s.VoiceVolume(), s.SfxVolume());
    }
};

TEST_F(SettingsTest, WhatWasNeverStoredHasItsDefault) {
    // Only the music volume is stored, so the other two show their defaults of 0.9 and 1.
    Service<Preferences>().SetFloat("Settings.Sound.MusicVolume", 0.25f);
    EXPECT_THAT(Switches(), FieldsAre(true, true, true));
    EXPECT_THAT(Volumes(), FieldsAre(0.25f, 0.9f, 1.0f));
}

TEST_F(SettingsTest, EveryChoiceOutlastsARestart) {
    Settings::Instance().SetMusic(false);
    // The three switches share one number as bits: 7 with all on, 5 with the music bit, 2, taken
    // out.
    EXPECT_EQ(Service<Preferences>().GetInt("Settings.Sound"), 5);
    // Zero is a stored choice and must not be mistaken for a missing value, which would give 0.9.
    Settings::Instance().SetVoiceVolume(0);
    Settings::Instance().SetSfxVolume(0.3f);
    Relaunch();
    EXPECT_THAT(Switches(), FieldsAre(false, true, true));
    // The music volume was never set, so it keeps its default of 0.8 although the music itself is
    // off.
    EXPECT_THAT(Volumes(), FieldsAre(0.8f, 0.0f, 0.3f));

    Settings::Instance().SetMusic(true);
    Settings::Instance().SetSfx(false);
    Relaunch();
    EXPECT_THAT(Switches(), FieldsAre(true, true, false));
}

}  // namespace
}  // namespace quoffles
