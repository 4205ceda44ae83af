/*
 * Checks the lists that tie the sound enumerators to their keys: how many there are, which number
 * some keys have, and that a number outside a list throws.
 */
#include "ui/sound/sound_variants.h"

#include <gmock/gmock.h>

namespace quoffles::Sound {
namespace {

TEST(SoundVariantsTest, TheNameListsNumberTheirKeysFromZero) {
    EXPECT_EQ(EnumNames(SoundSFXVariant{}).size(), 59u);
    EXPECT_EQ(KeyOf(SoundSFXVariant::walk), "walk");
    EXPECT_EQ(KeyOf(SoundMusicVariant::Music_3), "Music_3");

    // Each line in Russian and then in five languages, less the ones that were never recorded.
    const auto voices = EnumNames(SoundVoiceVariant{});
    ASSERT_EQ(voices.size(), 277u);
    // The first line has all six languages, 0 to 5, so the second starts at 6. Later lines have
    // gaps, so a number can't be worked out from line and language.
    const std::pair<int, std::string_view> cases[] = {{0, "v_achievement"},
                                                      {1, "v_achievement_de"},
                                                      {5, "v_achievement_it"},
                                                      {6, "v_confirm1"},
                                                      {276, "v_trolley2_it"}};
    for (const auto& [number, key] : cases) EXPECT_EQ(KeyOf(static_cast<SoundVoiceVariant>(number)), key);
    const auto has = [&](std::string_view key) {
        return std::ranges::any_of(voices, [&](const auto& voice) { return voice.name == key; });
    };
    // Either end may be missing: one line lacks its Russian, which has no suffix, the other its
    // Italian.
    EXPECT_TRUE(has("v_ra_hibiscus_de") && has("v_speed_up_fr"));
    EXPECT_FALSE(has("v_ra_hibiscus") || has("v_speed_up_it"));
    EXPECT_THROW(KeyOf(static_cast<SoundVoiceVariant>(277)), std::out_of_range);
    EXPECT_THROW(KeyOf(static_cast<SoundVoiceVariant>(-1)), std::out_of_range);
}

}  // namespace
}  // namespace quoffles::Sound
