/*
 * Pairs the features of a save, one bit each, with the names of the texts that hold them. Callers
 * join flags with operator| and SaveParticipants::Save tests them with HasFlag, while the SF_
 * names are the keys under which participants are added and found. Which text belongs to which
 * flag is settled in kSlots, so a new feature needs an entry there as well.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace quoffles {

/// Which features a save covers.
enum class SaveFlags : std::uint32_t {
    NONE = 0,
    ACHIEVEMENTS = 1 << 0,
    STORAGE = 1 << 1,
    MAILBOX = 1 << 2,  ///< With the gift requests of the non-player friends.
    QUESTS = 1 << 3,
    HEDGEHOG = 1 << 4,
    LEVEL = 1 << 5,
    BACKPACK = 1 << 6,
    FESTIVALS = 1 << 7,
    RESEARCHES = 1 << 8,
    DAILY_GIFTS = 1 << 9,
    GUEST_HOUSES = 1 << 10,
    TAILOR_COMP = 1 << 11,
    PUZZLES = 1 << 12,
    BEE = 1 << 13,
    EVENT_STATION = 1 << 14,
    TIGER_HOUSE = 1 << 15,
    SALE_GROUPS = 1 << 16,
    NEWBIES_BONUSES = 1 << 17,
    // Sets bits 0 to 17, which is 262143. A new flag at 1 << 18 stays outside until this shift
    // grows to 19.
    ALL = (1 << 18) - 1,
};

constexpr SaveFlags operator|(SaveFlags a, SaveFlags b) {
    return SaveFlags{static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b)};
}

// Joining a flag that is already set changes nothing. With STORAGE | MAILBOX = 6, testing STORAGE
// gives 6 | 2 = 6, so true, and QUESTS gives 6 | 8 = 14, so false. A joined flag needs all its
// bits, and NONE passes for any flags.
constexpr bool HasFlag(SaveFlags flags, SaveFlags flag) {
    return (flags | flag) == flags;
}

/// What can change while the player is away from home.
inline constexpr SaveFlags kFriendValleySaveFlags = SaveFlags::STORAGE | SaveFlags::MAILBOX |
                                                    SaveFlags::QUESTS | SaveFlags::BACKPACK |
                                                    SaveFlags::GUEST_HOUSES;

// The names of the save texts, for Utils::ToSavePath. A feature joins SaveParticipants under its own.
inline constexpr std::string_view SF_ACHIEVEMENTS = "achievements.sv";
inline constexpr std::string_view SF_QUESTS = "quests.sv";
inline constexpr std::string_view SF_STORAGE = "storage.sv";
inline constexpr std::string_view SF_BACKPACK = "backpack.sv";
inline constexpr std::string_view SF_HEDGEHOG = "hedgehog.sv";
inline constexpr std::string_view SF_MAILBOX = "mailbox.sv";
// Has no flag of its own: it is saved together with SF_MAILBOX under MAILBOX.
inline constexpr std::string_view SF_NPC_NETWORK = "npc_network.sv";
inline constexpr std::string_view SF_FESTIVALS = "festivals.sv";
inline constexpr std::string_view SF_RESEARCHES = "researches.sv";
inline constexpr std::string_view SF_DAILY_GIFTS = "daily_gifts.sv";
inline constexpr std::string_view SF_GUEST_HOUSES = "guest_houses.sv";
inline constexpr std::string_view SF_TAILOR_COMP = "tailor_comp.sv";
inline constexpr std::string_view SF_PUZZLES = "puzzles.sv";
inline constexpr std::string_view SF_BEE = "bee.sv";
inline constexpr std::string_view SF_EVENT_STATION = "event_station.sv";
inline constexpr std::string_view SF_TIGER_HOUSE = "tiger_house.sv";
inline constexpr std::string_view SF_SALE_GROUPS = "sale_groups.sv";
inline constexpr std::string_view SF_NEWBIES_BONUSES = "newbies_bonuses.sv";
inline constexpr std::string_view SF_MANIFEST = "manifest.json";

}  // namespace quoffles
