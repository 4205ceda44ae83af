/*
 * Loads the walk tables into a map by kind and turns them into path costs on the grid. SetBusy
 * looks up the object's kind, goes through its footprint and lets GetWalkFactor and CostOf price
 * each cell.
 */
#include "board/path/building_grid.h"

#include "engine/base/bytes.h"
#include "engine/data/json_members.h"
#include "engine/platform/shipped_files.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

std::vector<BuildingGrid::Row> ReadRows() {
    const Bytes bytes = Service<ShippedFiles>().Read(BuildingGrid::kFile);
    try {
        return FromJsonText<std::vector<BuildingGrid::Row>>(std::string(ByteView(bytes)), JsonMode::Strict);
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{}: {}", BuildingGrid::kFile, error.what()));
    }
}

}  // namespace

void BuildingGrid::Row::Members(JsonMembers& m) {
    m("kinds", kinds);
    m("cells", cells);
}

BuildingGrid::BuildingGrid() : BuildingGrid(ReadRows()) {}

BuildingGrid::BuildingGrid(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        for (const std::string& kind : row.kinds) m_WalkHash[kind] = row.cells;
    }
}

int BuildingGrid::GetWalkFactor(int x, int y, const std::vector<int>& table, Vec2i size) {
    // The table is tested before the edges, so a listed edge cell gets 1 and costs 0.75, not 0.25.
    for (std::size_t n = table.size(); n >= 2; n -= 2) {
        if (table[n - 2] == x && table[n - 1] == y) return 1;
    }
    return x == size.x - 1 || y == size.y - 1 ? 3 : 0;
}

bool BuildingGrid::SetBusy(const BoardObject& obj, GameGrid& grid, Cell pos, Vec2i size) const {
    const auto found = m_WalkHash.find(obj.Kind().ToString());
    // A kind without a table leaves the grid untouched.
    if (found == m_WalkHash.end()) return false;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // From (10, 10) a 3 by 2 footprint covers x 8 to 10 and y 9 to 10; cells outside the
            // grid are skipped.
            const Cell cell = pos - Cell(x, y);
            if (grid.IsInGrid(cell))
                grid.SetPathLevel(cell, CostOf(GetWalkFactor(x, y, found->second, size)));
        }
    }
    return true;
}

}  // namespace quoffles
