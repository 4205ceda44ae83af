/*
 * Holds a fixed table, written out in code, that maps a building key to the rectangles it is made
 * of. The first lookup builds the table through MakeTable, and later ones read the same table.
 * Rows sit behind shared pointers to const data, so several keys can point at one row, and Find
 * hands out a view of it instead of a copy. Ruins and trolleys are ordinary keys here: the suffix
 * is part of the text, so a caller has to append it before asking.
 */
#include "objects/buildings/building_parts.h"

#include <map>
#include <memory>
#include <vector>

namespace quoffles {
namespace {

using Row = std::vector<BuildingPartDescriptor>;
using Table = std::map<std::string, std::shared_ptr<const Row>, std::less<>>;

/// The body of a row, written as a part without a name.
BuildingPartDescriptor Body(int x, int y, int width, int height, bool realUseOffset = false) {
    return {"", x, y, width, height, realUseOffset};
}

/// A row that several keys share.
void Share(Table& table, std::initializer_list<std::string_view> keys, Row row) {
    // One row is allocated for the whole list of keys, so an edit to it changes every building
    // named in that call.
    const auto shared = std::make_shared<const Row>(std::move(row));
    // emplace keeps the row that came first: a second entry under the same key would be dropped
    // silently.
    for (const std::string_view key : keys) table.emplace(key, shared);
}

Table MakeTable() {
    Table t;
    const auto add = [&t](std::string_view key, Row row) { Share(t, {key}, std::move(row)); };
    using P = BuildingPartDescriptor;

    add("bl_house", {P("fence2", 8, 0, 1, 10), P("fence1", 1, 13, 7, 1), Body(2, 4, 4, 9),
                     P("chest", 3, 0, 3, 4), P("flowers", 0, 10, 2, 2)});
    Share(t, {"bl_yellow_guest_house", "bl_violet_guest_house", "bl_green_guest_house"},
          {P("fence1", 10, 1, 3, 7), P("fence2", 4, 11, 5, 1), Body(6, 4, 4, 7), P("flower", 3, 8, 3, 3)});
    // Same rectangles as the finished houses, with other clip names. A part moved in one row has
    // to be moved in the other too if the two are to stay aligned.
    Share(t, {"bl_yellow_guest_house_ruins", "bl_violet_guest_house_ruins", "bl_green_guest_house_ruins"},
          {P("fence1_ruins", 10, 1, 3, 7), P("fence2_ruins", 4, 11, 5, 1), Body(6, 4, 4, 7),
           P("flower_ruins", 3, 8, 3, 3)});
    // The rectangles join end to end along y: part_left covers 0 to 15, the body 16 to 28,
    // part_right 29 to 45. part_left can do without realUseOffset because its offset is zero,
    // which makes its front corner the building's own.
    add("bl_old_fence",
        {Body(0, 16, 1, 13, true), P("part_left", 0, 0, 1, 16), P("part_right", 0, 29, 1, 17, true)});
    add("bl_bridge_ruins", {Body(-14, -7, 15, 8)});
    // A row may lack a body: IsBody() is false for its only part.
    add("bl_bridge", {P("front", -14, -7, 15, 3)});
    add("bl_cooking_festival", {Body(8, 7, 8, 9), P("board", 14, 0, 2, 6), P("stall", 0, 13, 7, 3),
                                P("table2", 0, 10, 7, 2), P("table", 7, 0, 6, 5)});
    add("bl_cooking_festival_ruins",
        {Body(8, 7, 8, 9), P("board_ruins", 14, 0, 2, 6), P("stall_ruins", 0, 13, 7, 3),
         P("table2_ruins", 0, 10, 7, 2), P("table_ruins", 7, 0, 6, 4)});
    add("bl_crafting_festival", {Body(8, 7, 8, 9), P("board", 14, 0, 2, 6), P("stall", 0, 13, 7, 3),
                                 P("table2", 0, 10, 7, 2), P("table", 8, 1, 5, 6)});
    add("bl_crafting_festival_ruins",
        {Body(8, 7, 8, 9), P("board_ruins", 14, 0, 2, 6), P("stall_ruins", 0, 13, 7, 3),
         P("table2_ruins", 0, 10, 7, 2), P("table_ruins", 9, 0, 4, 4)});
    // Joined along x: 0 to 10, 11 to 26, 27 to 35, 36 to 51. A new width for one rectangle shifts
    // the offsets of those after it.
    add("bl_raccoon_gate", {Body(27, 0, 9, 2, true), P("part_left", 36, 0, 16, 2, true),
                            P("part_right2", 11, 0, 16, 2, true), P("part_right", 0, 0, 11, 2)});
    add("bl_stone_bridge_ruins", {Body(-1, -9, 12, 10)});
    add("bl_stone_bridge", {Body(-1, -1, 12, 2), P("front", -1, -8, 12, 2)});
    add("bl_workshop", {Body(2, -1, 7, 8), P("paint", 2, 1, 2, 2), P("workplace", 0, 6, 4, 5)});
    add("bl_green_fence_ruins",
        {Body(0, 15, 2, 17, true), P("part_left", 0, 0, 2, 15), P("part_right", 0, 32, 2, 15, true)});
    add("bl_green_fence",
        {Body(0, 0, 2, 4, true), P("part_left_c1", 0, 0, 2, 15), P("part_left_c2", 0, 15, 2, 7),
         P("part_right_c1", 0, 26, 2, 6, true), P("part_right_c2", 0, 32, 2, 15, true)});
    add("bl_huge_green_stone", {Body(-4, -2, 7, 7)});
    add("bl_age_old_stump", {Body(-2, 0, 4, 7)});
    add("bl_avalanche_ruins", {Body(-6, -7, 7, 8)});
    add("bl_avalanche", {Body(-7, 0, 8, 1), P("part", -5, -7, 6, 1)});
    add("bl_fishing_tackle_ruins", {Body(0, 0, 7, 6)});
    add("bl_fishing_tackle", {Body(4, 0, 3, 6), P("chair", 0, 0, 2, 5)});
    add("bl_jeweler", {Body(3, 4, 7, 6), P("table", 1, 0, 9, 4)});
    add("bl_glacier_ruins", {Body(-3, 0, 14, 11)});
    add("bl_glacier", {Body(7, 1, 4, 4), P("part", -3, 1, 3, 3)});
    add("bl_rope_bridge_ruins", {Body(0, -5, 15, 6)});
    add("bl_rope_bridge", {Body(0, 0, 15, 1), P("front", -1, -5, 16, 2)});
    add("bl_dock_ruins", {Body(4, -6, 2, 12), P("boat_ruins", 6, -11, 8, 5)});
    add("bl_dock", {Body(4, -6, 2, 12), P("boat", 6, -11, 8, 5)});
    add("bl_huge_log_ruins", {Body(3, -7, 4, 11)});
    add("bl_huge_log", {Body(2, -2, 2, 1), P("left", 3, -7, 6, 5), P("right", 0, -1, 4, 5)});
    add("bl_rich_gates", {Body(34, 0, 9, 2, true), P("part_left", 43, 0, 18, 2, true),
                          P("part_right", 16, 0, 18, 2, true), P("part_right", 0, 0, 16, 2)});
    add("bl_safe_gates",
        {Body(28, 0, 9, 2, true), P("part_left", 37, 0, 24, 2, true), P("part_right", 0, 0, 28, 2)});
    add("bl_copper_mine_ruins", {Body(4, 0, 6, 10), P("fence_ruins", 1, 7, 2, 3)});
    add("bl_copper_mine", {Body(7, 0, 3, 10), P("fence", 1, 7, 2, 3)});
    add("bl_copper_mine_trolley", {P("trolley", 0, 0, 4, 4)});
    add("bl_emerald_mine_ruins", {Body(2, 0, 9, 10), P("fence_ruins", 0, 5, 1, 3)});
    add("bl_emerald_mine", {Body(5, 0, 6, 10), P("fence", 0, 5, 1, 3)});
    add("bl_emerald_mine_trolley", {P("trolley", 0, 0, 4, 3)});
    add("bl_flower_shop", {Body(3, 1, 6, 9), P("part1", 0, 1, 3, 2), P("part2", 1, 6, 2, 4)});
    add("bl_cool_place_ruins", {Body(0, 0, 5, 5)});
    add("bl_cool_place", {Body(0, 0, 5, 5), P("box", -3, -3, 2, 3)});
    add("bl_farthest_cordon_ruins", {Body(0, 0, 6, 6)});
    add("bl_farthest_cordon", {Body(0, 3, 6, 3), P("chair", 1, 1, 3, 2)});
    add("bl_huge_gift", {Body(0, -1, 5, 5)});
    add("bl_drawbridge_ruins", {Body(-7, 0, 8, 10)});
    add("bl_drawbridge", {Body(0, 0, 1, 11), P("front", -7, -1, 2, 11)});
    add("bl_iceberg", {Body(0, -4, 18, 8)});
    // Names are not unique within a row: part1 stands here four times and part2 twice, so a part
    // is told apart by its offset.
    add("bl_blackthorn_thicket",
        {Body(18, 10, 11, 6, true), P("part1", 0, 0, 6, 5, true), P("part2", 6, 3, 6, 5, true),
         P("part1", 12, 6, 6, 5, true), P("part2", 29, 15, 6, 5, true), P("part1", 35, 16, 6, 5, true),
         P("part1", 41, 17, 6, 5, true)});
    return t;
}

const Table& TheTable() {
    // Built once, on the first call, and const from then on. The spans that Find returns rely on
    // this: they stay valid as long as the table lives.
    static const Table table = MakeTable();
    return table;
}

}  // namespace

// The transparent comparator of the map lets a string_view be looked up without making a string.
// An unknown key gives an empty span, which Contains reads as absent, so a row without parts would
// count as absent too.
std::span<const BuildingPartDescriptor> BuildingPartsDictionary::Find(std::string_view key) {
    const Table& table = TheTable();
    const auto found = table.find(key);
    if (found == table.end()) return {};
    return *found->second;
}

std::size_t BuildingPartsDictionary::Count() {
    // Counts keys and not rows: the three guest houses that share a row add three.
    return TheTable().size();
}

}  // namespace quoffles
