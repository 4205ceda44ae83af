#pragma once

#include <string>
#include <string_view>

/// A kind is the text that names a thing everywhere: in tables, in saves and on the server.
namespace quoffles::Kinds {

// ---- Currencies and counters. They have no table row.

inline constexpr char kCoins[] = "Coins";
inline constexpr char kGold[] = "Gold";
inline constexpr char kEnergy[] = "Energy";
inline constexpr char kExp[] = "Exp";
inline constexpr char kComfort[] = "Comfort";
inline constexpr char kKcal[] = "kcal";
inline constexpr char kRag[] = "Rag";
inline constexpr char kTigerCoins[] = "TigerCoins";
inline constexpr char kBeeCoins[] = "BeeCoins";
inline constexpr char kFestival[] = "Festival";
/// Stands for the currency of whichever timed event is running.
inline constexpr char kEventCoins[] = "EventCoins";

// ---- Every other kind tells its family by its prefix.

constexpr bool IsBuilding(std::string_view kind) {
    return kind.starts_with("bl_");
}
constexpr bool IsClothes(std::string_view kind) {
    return kind.starts_with("ct_");
}
/// Every crab trap is a rare item too.
constexpr bool IsCrabTrap(std::string_view kind) {
    return kind.starts_with("ra_crab_trap");
}
constexpr bool IsDecor(std::string_view kind) {
    return kind.starts_with("dc_");
}
constexpr bool IsFertilizer(std::string_view kind) {
    return kind.starts_with("fe_");
}
constexpr bool IsFlowerbed(std::string_view kind) {
    return kind.starts_with("fl_");
}
constexpr bool IsFood(std::string_view kind) {
    return kind.starts_with("en_");
}
constexpr bool IsFruit(std::string_view kind) {
    return kind.starts_with("fr_");
}
constexpr bool IsFruitTree(std::string_view kind) {
    return kind.starts_with("te_");
}
constexpr bool IsGarbage(std::string_view kind) {
    return kind.starts_with("ga_");
}
constexpr bool IsGiftBox(std::string_view kind) {
    return kind.starts_with("gb_");
}
constexpr bool IsLootbox(std::string_view kind) {
    return kind.starts_with("bx_");
}
constexpr bool IsLure(std::string_view kind) {
    return kind.starts_with("lu_");
}
constexpr bool IsPlant(std::string_view kind) {
    return kind.starts_with("pl_");
}
constexpr bool IsRare(std::string_view kind) {
    return kind.starts_with("ra_");
}
constexpr bool IsSeedbed(std::string_view kind) {
    return kind.starts_with("sb_");
}
constexpr bool IsTile(std::string_view kind) {
    return kind.starts_with("tl_");
}
constexpr bool IsGreenhouseItem(std::string_view kind) {
    return IsFlowerbed(kind) || IsFruitTree(kind) || IsSeedbed(kind);
}

/// A kind is also the name of its picture and the text key of its name. This is the key of its
/// description; Utils::GetItemDescription gives the whole text of a hint.
inline std::string DescriptionKey(std::string_view kind) {
    return std::string(kind) + "_desc";
}

}  // namespace quoffles::Kinds
