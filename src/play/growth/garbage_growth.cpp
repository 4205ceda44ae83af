/*
 * Decides what garbage grows, in which area and on which cells, and puts it on the board. After an
 * absence, the areas' schedules give a number of passes for each group, and each pass tries the
 * unlocked areas until their maxima or their free places run out. A fertiliser instead grows a
 * fixed number of tries as near as possible to one cell, over a map of the area's free cells. Both
 * ways draw a kind by weight, keep the cells free from which objects are worked on, and end in
 * Grow. Work places must therefore be collected before any place is searched.
 */
#include "play/growth/garbage_growth.h"

#include <algorithm>
#include <numeric>

#include "board/grid/board.h"
#include "board/path/find_path.h"
#include "core/data/items/supplies.h"
#include "core/values/kinds.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/data/random.h"
#include "objects/active/active_object.h"

namespace quoffles {
namespace {

// A fertiliser for this name, or for an empty one, gets a group drawn from those of the area.
constexpr std::string_view kAnyGroup = "garbage";
// The effect's word for trees, which is replaced by the group name that the garbage rows use.
constexpr std::string_view kWoods = "woods";
/// The farthest ring around a fertilised cell that is searched.
constexpr int kMaxRing = 50;

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

// The times are successive waits, each subtracted before the next is looked at. For waits of 100,
// 200 and 300, an interval of 350 leaves 250, then 50, which is less than 300, so the result is 2.
// A wait that is met exactly counts, and the result never exceeds the number of waits.
int GetGarbageGrowthCount(std::span<const int> times, int interval) {
    int s = interval;
    for (std::size_t passed = 0; passed < times.size(); ++passed) {
        if (s < times[passed]) return static_cast<int>(passed);
        s -= times[passed];
    }
    return static_cast<int>(times.size());
}

// ---- The map of free cells

bool GarbageGrowth::ExpansionMap::IsFree(Cell cell) const {
    const Cell local = cell - offset;
    // Cells outside the area's box count as taken, which keeps a search that runs past the box
    // from placing anything there.
    if (local.x < 0 || local.y < 0 || local.x >= size.x || local.y >= size.y) return false;
    return map[local.x + static_cast<std::size_t>(size.x) * local.y] != kTaken;
}

void GarbageGrowth::ExpansionMap::Take(Cell cell) {
    const Cell local = cell - offset;
    // A footprint may reach outside the box; those cells have no entry and already read as taken.
    if (local.x < 0 || local.y < 0 || local.x >= size.x || local.y >= size.y) return;
    map[local.x + static_cast<std::size_t>(size.x) * local.y] = kTaken;
}

// ----

GarbageGrowth::GarbageGrowth(Board& board, std::span<const Data::ExpansionItem> areas,
                             std::span<const Data::GarbageItem> garbages, SizeOf sizeOf, Maker maker,
                             Random& random)
    : m_Board(board),
      m_Areas(areas),
      m_Garbages(garbages),
      m_SizeOf(std::move(sizeOf)),
      m_Maker(std::move(maker)),
      m_Random(random) {}

bool GarbageGrowth::IsAreaUnlocked(int areaId) const {
    return m_Board.Grid().IsAreaUnlocked(areaId);
}

GarbageGrowth::ExpansionMap GarbageGrowth::GetExpansionMap(int areaId) const {
    const GameGrid& grid = m_Board.Grid();
    const CellRect& box = grid.GetAreaDimensions(areaId);
    ExpansionMap result{.offset = box.min, .size = box.max - box.min + 1};
    // All cells start as taken and only free land of this area is opened, so parts of the box that
    // belong to a neighbouring area stay closed.
    result.map.assign(static_cast<std::size_t>(result.size.x) * result.size.y, ExpansionMap::kTaken);
    grid.ForEachCell(box, [&](Cell cell) {
        if (IsFreeLand(cell, areaId)) {
            const Cell local = cell - box.min;
            result.map[local.x + static_cast<std::size_t>(result.size.x) * local.y] = ExpansionMap::kFree;
        }
    });
    return result;
}

// ---- Growth after an absence

std::pair<GarbageGrowth::Totals, GarbageGrowth::Totals> GarbageGrowth::GetGarbageToGrow(
    int timePassed) const {
    const auto add = [timePassed](Totals& totals, const Data::ByGarbageGroup<std::vector<int>>& schedules) {
        for (const auto& [group, times] : schedules) {
            // Groups are added up over all unlocked areas: if one area's schedule gives 2 for a
            // group and another's gives 1, the total is 3. Groups keep the order in which they are
            // first met.
            auto found = std::ranges::find(totals, group, &Totals::value_type::first);
            if (found == totals.end()) found = totals.emplace(totals.end(), group, 0);
            found->second += GetGarbageGrowthCount(times, timePassed);
        }
    };
    Totals normal, special;
    for (const Data::ExpansionItem& area : m_Areas) {
        if (!IsAreaUnlocked(area.id)) continue;
        add(normal, area.garbageGrow);
        add(special, area.specialGrow);
    }
    return {std::move(normal), std::move(special)};
}

GarbageGrowth::Statistics GarbageGrowth::GetGarbageStatistics(bool special) const {
    // The views point into m_Garbages, so no strings are copied while the map is built. If a kind
    // has several rows, the last one that is not skipped sets its group.
    std::map<std::string_view, std::string_view, std::less<>> groups;
    for (const Data::GarbageItem& row : m_Garbages) {
        const std::string& group = special ? row.specialGroup : row.group;
        if (special && IsBlank(group)) continue;
        groups[row.kind] = group;
    }
    Statistics stats;
    for (const BoardObject& object : m_Board.GetBoardObjects()) {
        if (!Kinds::IsGarbage(object.Kind())) continue;
        const auto group = groups.find(std::string_view(object.Kind()));
        if (group == groups.end()) continue;
        // An object counts for the area of its position alone, even if its footprint is larger
        // than one cell.
        auto& ofArea = stats[m_Board.Grid().GetAreaID(object.Position())];
        auto counted = ofArea.find(group->second);
        if (counted == ofArea.end()) counted = ofArea.emplace(std::string(group->second), 0).first;
        ++counted->second;
    }
    return stats;
}

void GarbageGrowth::KeepWorkPlacesFree() {
    for (const ActiveObject& object : m_Board.GetBoardObjectsOf<ActiveObject>()) {
        // Garbage on such a cell would block the place from which the object is worked on.
        KeepFree(FindPath::WorkPlaceOn(m_Board, object));
    }
}

bool GarbageGrowth::LeavesWorkPlaces(Cell position, Vec2i size) const {
    for (int b = 0; b < size.y; ++b) {
        for (int a = 0; a < size.x; ++a) {
            // Like every footprint here, this one reaches from its position toward smaller x and
            // y: position (5, 5) with size (2, 2) covers (4, 4) to (5, 5).
            if (IsKeptFree(position - Cell(a, b))) return false;
        }
    }
    // The new object needs a work place of its own, on a cell that is in the grid, unlocked and
    // unoccupied; otherwise the player could not get at it.
    const Cell stand = FindPath::PlainWorkPlace(position, size);
    return m_Board.IsInGrid(stand) && m_Board.Grid().IsAreaUnlocked(stand) &&
           !m_Board.CellOccupiedByObject(stand);
}

void GarbageGrowth::GrowDailyGarbage(int timePassed, std::span<const int> events) {
    KeepWorkPlacesFree();
    const auto [normal, special] = GetGarbageToGrow(timePassed);
    Statistics stats = GetGarbageStatistics(false);
    GrowGroups(normal, stats, false, events);
    // Counted only after the normal groups have grown, because a kind can belong to both a normal
    // and a special group, and what has just grown must count toward the special maxima.
    Statistics specialStats = GetGarbageStatistics(true);
    GrowGroups(special, specialStats, true, events);
}

void GarbageGrowth::GrowGroups(const Totals& totals, Statistics& stats, bool special,
                               std::span<const int> events) {
    for (const auto& [group, n] : totals) {
        // Without a running event no event kind can be chosen, and each attempt would only log a
        // warning.
        if (group == Data::GarbageItem::Group::kEvent && events.empty()) continue;
        if (n <= 0) continue;
        // An area that fails once is left out for the rest of this group, whether it reached its
        // maximum, had no kind to offer or had no place. The next group starts with an empty set.
        std::set<int> failed;
        std::vector<std::size_t> order(m_Areas.size());
        std::iota(order.begin(), order.end(), 0);
        // The areas are tried in a random order, which is drawn once for the group and kept
        // through its passes.
        m_Random.Shuffle(order);
        // The total counts passes, not objects: each pass may grow one object in every unlocked
        // area that has not failed. A total of 3 over 4 such areas can bring up to 12 objects, if
        // the maxima allow it.
        for (int pass = 0; pass < n; ++pass) {
            bool grew = false;
            for (const std::size_t index : order) {
                const Data::ExpansionItem& area = m_Areas[index];
                if (failed.contains(area.id) || !IsAreaUnlocked(area.id)) continue;
                if (TryGrowGarbageOnExpansion(group, area.id, events, stats,
                                              special ? area.specialMax : area.garbageMax)) {
                    grew = true;
                    // The count must rise at once, since the next pass compares it with the area's
                    // maximum.
                    ++stats[area.id][group];
                } else {
                    failed.insert(area.id);
                }
            }
            // A pass without growth means that each area is locked or has failed, so further
            // passes could not change anything.
            if (!grew) break;
        }
    }
}

bool GarbageGrowth::TryGrowGarbageOnExpansion(std::string_view group, int areaId, std::span<const int> events,
                                              Statistics& stats, const Data::ByGarbageGroup<int>& max) {
    const int* most = Data::FindGroup(max, group);
    // An area that names no maximum for the group does not grow it at all.
    if (!most) return false;
    const auto& ofArea = stats[areaId];
    const auto counted = ofArea.find(group);
    // Tested before the random draws, so a full area uses up none of the random stream. An area
    // without an entry counts as 0.
    if ((counted == ofArea.end() ? 0 : counted->second) >= *most) return false;

    const std::optional<std::string> kind = ChooseGrowGarbageKind(group, areaId, events, false);
    if (!kind) return false;
    const std::optional<Cell> place = FindRandomFreePlace(m_SizeOf(*kind), areaId);
    if (!place) return false;
    return Grow(*kind, *place) != nullptr;
}

std::optional<std::string> GarbageGrowth::ChooseGrowGarbageKind(std::string_view group, int areaId,
                                                                std::span<const int> events,
                                                                bool allowEmptyExpansions) {
    std::vector<const std::string*> candidates;
    for (const Data::GarbageItem& row : m_Garbages) {
        if (row.group != group && row.specialGroup != group) continue;
        if (group == Data::GarbageItem::Group::kEvent) {
            if (events.empty()) continue;
            if (std::ranges::none_of(events, [&](int id) { return Contains(row.events, id); })) continue;
            // A row without areas is usable only for event garbage and only when the caller allows
            // it, as the fertiliser does; the daily growth needs the area to be listed.
            if (row.expansions.empty() && !allowEmptyExpansions) continue;
        } else if (row.expansions.empty()) {
            continue;
        }
        if (!row.expansions.empty() && !Contains(row.expansions, areaId)) continue;
        // Each row enters as often as its probability says, so the values are weights: rows with 3
        // and 1 are drawn in 3 and 1 of 4 cases. A row with 0 or less is never drawn.
        for (int i = 0; i < row.probability; ++i) candidates.push_back(&row.kind);
    }
    if (candidates.empty()) {
        Log::Warning("Failed to find kind for growing garbage {0} on area {1}. Something's wrong", group,
                     areaId);
        return std::nullopt;
    }
    return *m_Random.Pick(candidates);
}

std::optional<Cell> GarbageGrowth::FindRandomFreePlace(Vec2i size, int areaId) {
    const CellRect& box = m_Board.Grid().GetAreaDimensions(areaId);
    const Vec2i extent = box.max - box.min + 1;
    std::vector<int> columns(extent.x), rows(extent.y);
    std::iota(columns.begin(), columns.end(), 0);
    std::iota(rows.begin(), rows.end(), 0);
    // Shuffling rows and columns separately still reaches each pair exactly once, so no result
    // means that no cell of the box fits. For a box from (10, 20) to (13, 22) there are 4 columns
    // and 3 rows, thus 12 candidates.
    m_Random.Shuffle(columns);
    m_Random.Shuffle(rows);
    for (const int y : rows) {
        for (const int x : columns) {
            if (CheckPlace(areaId, Cell(x, y), size)) return box.min + Cell(x, y);
        }
    }
    return std::nullopt;
}

bool GarbageGrowth::CheckPlace(int areaId, Cell pos, Vec2i size) const {
    const CellRect& box = m_Board.Grid().GetAreaDimensions(areaId);
    for (int j = 0; j < size.y; ++j) {
        for (int i = 0; i < size.x; ++i) {
            // The position is relative to the box's minimum, and the footprint has to stay inside
            // the box and on free land of this one area. The grid test precedes IsFreeLand, which
            // reads the cell's data.
            const Cell cell = box.min + pos - Cell(i, j);
            if (!box.Contains(cell) || !m_Board.IsInGrid(cell) || !IsFreeLand(cell, areaId)) return false;
        }
    }
    return LeavesWorkPlaces(box.min + pos, size);
}

// ---- Growth by fertiliser

int GarbageGrowth::GrowGarbage(const Data::FertilizerItem& fertilizer, Cell cell,
                               std::span<const int> events) {
    const GameGrid& grid = m_Board.Grid();
    const int areaId = grid.GetAreaID(cell);
    if (!grid.IsInGrid(cell) || !grid.IsAreaUnlocked(areaId) || !IsFreeLand(cell, areaId)) return 0;
    const std::string_view effect = fertilizer.effect.kind;
    const std::size_t cut = effect.find('_');
    if (cut == std::string_view::npos) {
        Log::Error("The fertiliser {} grows no group of garbage: its effect {} names none", fertilizer.kind,
                   effect);
        return 0;
    }
    // The group is what stands before the first underscore, so an effect such as "woods_near"
    // gives "woods". An underscore at the very start gives an empty name, which is treated as any
    // group.
    const std::string group(effect.substr(0, cut));
    KeepWorkPlacesFree();
    // The map is built once for all units and updated after each, so later units see the cells
    // that earlier ones took.
    ExpansionMap map = GetExpansionMap(areaId);
    int grown = 0;
    // The count is a number of tries. One that finds no kind or no place is not repeated, so the
    // result can be smaller than the count.
    for (int i = 0; i < fertilizer.effect.count; ++i)
        grown += TryGrowingSingleUnitOfGarbage(areaId, cell, group, map, events);
    return grown;
}

int GarbageGrowth::TryGrowingSingleUnitOfGarbage(int areaId, Cell near, std::string group, ExpansionMap& map,
                                                 std::span<const int> events) {
    if (group.empty() || group == kAnyGroup) {
        std::optional<std::string> chosen = GetRandomGarbageGroup(areaId);
        if (!chosen) return 0;
        group = std::move(*chosen);
    } else if (group == kWoods) {
        group = Data::GarbageItem::Group::kTree;
    }
    const std::optional<std::string> kind = ChooseGrowGarbageKind(group, areaId, events, true);
    if (!kind) return 0;
    const Vec2i size = m_SizeOf(*kind);
    const std::optional<Cell> place = FindNearestFreePlace(near, size, map, 0);
    if (!place) return 0;
    if (!Grow(*kind, *place)) return 0;
    // The footprint must be marked by hand, as the map does not follow the board.
    for (int b = 0; b < size.y; ++b) {
        for (int a = 0; a < size.x; ++a) map.Take(*place - Cell(a, b));
    }
    return 1;
}

std::optional<std::string> GarbageGrowth::GetRandomGarbageGroup(int areaId) {
    std::vector<std::string> groups;
    for (const Data::ExpansionItem& area : m_Areas) {
        if (area.id != areaId) continue;
        // The maxima serve here only as the list of the area's groups; their numbers limit the
        // daily growth, not a fertiliser. Event garbage is left out, as it depends on a running
        // event.
        for (const auto& [group, _] : area.garbageMax) {
            if (group != Data::GarbageItem::Group::kEvent) groups.push_back(group);
        }
        break;
    }
    if (groups.empty()) {
        Log::Error("Area {} names no group of garbage that a fertiliser could grow", areaId);
        return std::nullopt;
    }
    return m_Random.Pick(groups);
}

std::optional<Cell> GarbageGrowth::FindNearestFreePlace(Cell near, Vec2i size, const ExpansionMap& map,
                                                        int r) const {
    const auto fits = [&](Cell position) {
        for (int b = 0; b < size.y; ++b) {
            for (int a = 0; a < size.x; ++a) {
                if (!map.IsFree(position - Cell(a, b))) return false;
            }
        }
        return LeavesWorkPlaces(position, size);
    };
    // Ring 0 is the cell itself, and ring i is the square outline whose larger distance in x or y
    // is i. A cell 3 across and 3 up therefore counts as near as one 3 across. Within a ring the
    // two horizontal edges come before the vertical ones.
    for (int i = r; i <= kMaxRing; ++i) {
        for (int x = near.x - i; x <= near.x + i; ++x) {
            if (fits({x, near.y - i})) return Cell(x, near.y - i);
            if (fits({x, near.y + i})) return Cell(x, near.y + i);
        }
        for (int y = near.y - i; y <= near.y + i; ++y) {
            if (fits({near.x - i, y})) return Cell(near.x - i, y);
            if (fits({near.x + i, y})) return Cell(near.x + i, y);
        }
    }
    return std::nullopt;
}

bool GarbageGrowth::IsFreeLand(Cell cell, int areaId) const {
    const GameGrid& grid = m_Board.Grid();
    // The permission must equal PERM_EXPANSION exactly, so a cell with any other value is refused.
    // Without a water test no cell counts as water.
    return grid.GetAreaID(cell) == areaId && grid.GetCellPermissions(cell) == GameGridCell::PERM_EXPANSION &&
           !m_Board.CellOccupiedByObject(cell) && !(m_IsWater && m_IsWater(cell));
}

BoardObject* GarbageGrowth::Grow(std::string_view kind, Cell cell) {
    auto record = std::make_shared<LevelObject>(LevelObject::Create(kind, cell));
    // One object that cannot be made costs only itself.
    try {
        BoardObject* object = m_Maker(record);
        if (!object) return nullptr;
        object->Restore();
        m_Board.AddBoardObject(*object, false);
        // Done after the object is on the board, so the growth that follows in the same run leaves
        // its work place open.
        KeepFree(FindPath::WorkPlaceOn(m_Board, *object));
        return object;
    } catch (const std::exception& error) {
        Log::Error("Garbage of the kind {} cannot grow at ({}, {}): {}", kind, cell.x, cell.y, error.what());
        return nullptr;
    }
}

}  // namespace quoffles
