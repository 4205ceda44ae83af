/*
 * Turns a building's kind into the cells its worker stands off from the building's position, by a
 * scan of one constant table that keeps no state between calls.
 */
#include "board/path/hedgehog_task_position.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quoffles {
namespace {

// The length is written out: a 28th row would not compile, while a missing row would leave an
// entry with an empty kind and offset {0, 0}.
constexpr std::array<std::pair<std::string_view, Cell>, 27> kTaskPositions{{
    {"bl_summer_kitchen", {4, 4}}, {"bl_bench", {0, 7}},           {"bl_copper_mine", {6, 3}},
    {"bl_coffeehouse", {0, 3}},    {"bl_farthest_cordon", {4, 4}}, {"bl_furniture_workshop", {3, 0}},
    {"bl_jeweler", {0, 2}},        {"bl_fishing_tackle", {3, 2}},  {"bl_ancient_oven", {1, 1}},
    {"bl_candy_machine", {0, 4}},  {"bl_rich_kitchen", {3, 2}},    {"bl_toy_factory", {6, 0}},
    {"bl_flower_shop", {2, 5}},    {"bl_emerald_mine", {4, 4}},    {"bl_rich_bench", {4, 0}},
    {"bl_paint_tank", {1, 2}},     {"bl_sushibar", {5, 0}},        {"bl_rope_bridge", {13, -6}},
    {"bl_jam_maker", {1, 5}},      {"bl_science_machine", {5, 0}}, {"bl_crab_traps", {2, 4}},
    {"bl_hat_maker", {2, 1}},      {"bl_smeltery", {8, 1}},        {"bl_ancient_kitchen", {5, 5}},
    {"bl_oven", {0, 4}},           {"bl_soup_pot", {2, 1}},        {"bl_mill", {0, 4}},
}};

}  // namespace

std::optional<Cell> HedgehogTaskPosition::GetOffset(std::string_view kind) {
    // Whole texts are compared, case included, and the first match wins, so a repeated kind would
    // leave its later row unread.
    const auto found = std::ranges::find(kTaskPositions, kind, &std::pair<std::string_view, Cell>::first);
    if (found == kTaskPositions.end()) return std::nullopt;
    return found->second;
}

}  // namespace quoffles
