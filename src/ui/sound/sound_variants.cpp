/*
 * Links the values of the sound enums to the keys of their clips: KeyOf gives the key of one
 * value, EnumNames the pairs of value and name. A value is simply a position in a list, so the
 * order of the lists is part of the data. The lists of effects and tunes are made at compile time,
 * that of voice lines on first use, by joining lines with language suffixes.
 */
#include "ui/sound/sound_variants.h"

#include <array>
#include <string>
#include <vector>

namespace quoffles::Sound {
namespace {

// clang-format off
constexpr auto kKeys = std::to_array<std::string_view>({
    "assemble1", "assemble2", "assemble3", "axe1", "axe2", "axe3", "battle_win", "button_click", "dialog",
    "drop1", "drop2", "drop3", "en_big", "en_inc", "en_small", "en_super_big", "fertilizer", "fish_get",
    "fish_reward", "fish_rod_swing", "hammer1", "harvest1", "harvest2", "harvest3", "jewell_add",
    "level_up", "mail", "nature1", "nature2", "nature3", "nature4", "nature5", "new_expansion", "pan1",
    "payment", "pickaxe_end", "pickaxe1", "pickaxe2", "pickaxe3", "place", "plant", "pre_cultivator1",
    "pre_molot1", "pre_sawing1", "quest_finish", "science_complete", "sell", "shovel1", "story", "story_n1",
    "story_n2", "take_energy", "take_exp", "take_rare", "to_storage", "travel_reward", "unpack1", "unpack2",
    "walk",
});

// Order matters: a line put in the middle moves the numbers of those that follow it, and JSON may
// name a voice by number.
constexpr auto kVoiceLines = std::to_array<std::string_view>({
    "v_achievement", "v_confirm1", "v_confirm2", "v_decor1", "v_decor2", "v_decor3", "v_fish_back1",
    "v_fish_back2", "v_fishing", "v_gift1", "v_gift2", "v_home1", "v_home2", "v_level_up1", "v_level_up2",
    "v_move1", "v_move2", "v_news1", "v_news2", "v_news3", "v_next1", "v_next2", "v_next3",
    "v_quest_reward1", "v_quest_reward2", "v_quest_reward3", "v_ra_coal", "v_ra_fungus", "v_ra_hibiscus",
    "v_ra_iron", "v_ra_phosphorus", "v_ra_resin", "v_ra_salt", "v_ra_shavings", "v_ra_spikes",
    "v_ra_spring_onion", "v_ra_whitebell", "v_ra_wild_rice", "v_restriction", "v_science1", "v_science2",
    "v_speed_up", "v_travel1", "v_travel2", "v_travel3", "v_trolley1", "v_trolley2",
});
// clang-format on
static_assert(kKeys.size() == static_cast<std::size_t>(SoundSFXVariant::walk) + 1);

constexpr auto kLanguageSuffixes = std::to_array<std::string_view>({"", "_de", "_en", "_es", "_fr", "_it"});
/// Lines that were never recorded in Russian.
constexpr auto kWithoutBase =
    std::to_array<std::string_view>({"v_ra_hibiscus", "v_ra_spikes", "v_ra_spring_onion", "v_ra_whitebell"});

template <class Enum, std::size_t N>
constexpr auto NamesOf(const std::array<std::string_view, N>& keys) {
    std::array<EnumName<Enum>, N> names{};
    for (std::size_t i = 0; i < N; ++i) names[i] = {static_cast<Enum>(i), keys[i]};
    return names;
}

// The assert above compares only the counts, so a new effect goes to the same place in the enum
// and in kKeys: "drop1" is tenth in both, value 9.
constexpr auto kNames = NamesOf<SoundSFXVariant>(kKeys);
constexpr auto kMusicNames =
    NamesOf<SoundMusicVariant>(std::to_array<std::string_view>({"Music_1", "Music_2", "Music_3"}));

struct VoiceVariants {
    VoiceVariants() {
        for (const std::string_view line : kVoiceLines) {
            for (const std::string_view suffix : kLanguageSuffixes) {
                // A skipped name takes no number. The 28 lines before "v_ra_hibiscus" fill 0 to
                // 167, so 168 is "v_ra_hibiscus_de".
                if (suffix.empty() && std::ranges::find(kWithoutBase, line) != kWithoutBase.end()) continue;
                if (suffix == "_it" && line == "v_speed_up") continue;
                keys.push_back(std::string(line) + std::string(suffix));
            }
        }
        // Made in a second pass because the names point into the strings of `keys`, which move
        // while that vector grows.
        for (std::size_t i = 0; i < keys.size(); ++i) {
            names.push_back({static_cast<SoundVoiceVariant>(i), keys[i]});
        }
    }

    std::vector<std::string> keys;
    std::vector<EnumName<SoundVoiceVariant>> names;
};

const VoiceVariants& Voices() {
    // Built at the first call, once even if threads meet here.
    static const VoiceVariants voices;
    return voices;
}

}  // namespace

std::string_view KeyOf(SoundSFXVariant variant) {
    return kKeys.at(static_cast<std::size_t>(variant));
}

std::string_view KeyOf(SoundMusicVariant variant) {
    return kMusicNames.at(static_cast<std::size_t>(variant)).name;
}

std::string_view KeyOf(SoundVoiceVariant variant) {
    // A negative number becomes a huge index in the cast, so it throws too.
    return Voices().keys.at(static_cast<std::size_t>(variant));
}

// The argument only picks the overload; its value is not used.
std::span<const EnumName<SoundSFXVariant>> EnumNames(SoundSFXVariant) {
    return kNames;
}

std::span<const EnumName<SoundMusicVariant>> EnumNames(SoundMusicVariant) {
    return kMusicNames;
}

std::span<const EnumName<SoundVoiceVariant>> EnumNames(SoundVoiceVariant) {
    return Voices().names;
}

}  // namespace quoffles::Sound
