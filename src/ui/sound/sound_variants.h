#pragma once

#include <span>
#include <string_view>

#include "engine/data/json_form.h"

namespace quoffles::Sound {

// clang-format off
/// The effects that board objects, animations and the ambience choose from. A member's name is its key.
enum class SoundSFXVariant {
    assemble1, assemble2, assemble3, axe1, axe2, axe3, battle_win, button_click, dialog, drop1, drop2,
    drop3, en_big, en_inc, en_small, en_super_big, fertilizer, fish_get, fish_reward, fish_rod_swing,
    hammer1, harvest1, harvest2, harvest3, jewell_add, level_up, mail, nature1, nature2, nature3, nature4,
    nature5, new_expansion, pan1, payment, pickaxe_end, pickaxe1, pickaxe2, pickaxe3, place, plant,
    pre_cultivator1, pre_molot1, pre_sawing1, quest_finish, science_complete, sell, shovel1, story,
    story_n1, story_n2, take_energy, take_exp, take_rare, to_storage, travel_reward, unpack1, unpack2, walk,
};
// clang-format on

/// The three tunes, in the order in which they take turns.
enum class SoundMusicVariant { Music_1, Music_2, Music_3 };

/// A voice line in one language: 277 of them, numbered from 0. The lines are in alphabetical order, each
/// as its base name (Russian) and then with "_de", "_en", "_es", "_fr" and "_it". Four lines of rare items
/// have no base name, and "v_speed_up" has no "_it". Read from JSON by name or by number.
enum class SoundVoiceVariant : int {};

/// For SoundProxy::PlaySFX.
std::string_view KeyOf(SoundSFXVariant variant);
std::string_view KeyOf(SoundMusicVariant variant);
/// For SoundEffect::Play under "Voice/": already in its language. Throws std::out_of_range past the end.
std::string_view KeyOf(SoundVoiceVariant variant);

std::span<const EnumName<SoundSFXVariant>> EnumNames(SoundSFXVariant);
std::span<const EnumName<SoundMusicVariant>> EnumNames(SoundMusicVariant);
std::span<const EnumName<SoundVoiceVariant>> EnumNames(SoundVoiceVariant);

}  // namespace quoffles::Sound
