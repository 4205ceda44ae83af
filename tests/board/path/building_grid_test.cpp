#include "board/path/building_grid.h"

#include <gmock/gmock.h>

#include "tests/board/board_fixture.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::HasSubstr;

class BuildingGridTest : public EngineTest {
protected:
    /// The costs under a footprint, by offset from its position: [y][x].
    std::vector<std::vector<float>> Costs(Cell pos, Vec2i size) const {
        std::vector<std::vector<float>> rows(size.y, std::vector<float>(size.x));
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) rows[y][x] = m_Level.board.Grid().GetPathLevel(pos - Cell(x, y));
        }
        return rows;
    }

    BoardFixture m_Level{Root()};
};

TEST_F(BuildingGridTest, ListedCellsAndFarEdgesCanBeWalked) {
    BuildingGrid grid;
    grid.Serve();
    const Crate& fountain = m_Level.Make("dc_winter_pond", {20, 20}, {6, 6});
    EXPECT_TRUE(grid.IsWalkHash(fountain));
    const auto costs = Costs({20, 20}, {6, 6});
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            // The two listed cells lie on the far edges, and the table comes first.
            const float expected = (x == 0 && y == 5) || (x == 5 && y == 0) ? 0.75f
                                   : x == 5 || y == 5                       ? 0.25f
                                                                            : 1.0f;
            EXPECT_EQ(costs[y][x], expected) << x << "," << y;
        }
    }
    EXPECT_TRUE(m_Level.board.Grid().IsBlock(Cell(20, 20))) << "still busy for placing";

    // A kind without a table keeps the board's own costs.
    const Crate& crate = m_Level.Make("dc_crate", {10, 10}, {2, 2});
    EXPECT_FALSE(grid.IsWalkHash(crate));
    EXPECT_EQ(m_Level.board.Grid().GetPathLevel(Cell(10, 10)), crate.WalkCost(true));
    EXPECT_EQ(m_Level.board.Grid().GetPathLevel(Cell(9, 9)), crate.WalkCost(false));

    // Cells beyond the grid are passed over: it ends at (-5, -5).
    m_Level.Make("dc_fountain", {0, -3}, {6, 6});
    EXPECT_EQ(m_Level.board.Grid().GetPathLevel(Cell(-5, -3)), 0.75f);
    EXPECT_EQ(m_Level.board.Grid().GetPathLevel(Cell(-5, -4)), 0.25f);
    EXPECT_EQ(m_Level.board.Grid().GetPathLevel(Cell(-4, -5)), 1.0f);
}

TEST_F(BuildingGridTest, TablesAreReadInPairsFromTheirEnd) {
    // Of the nine values of the bushes, the first is in no pair: (0, 1) is not listed.
    const std::vector<int> bush{0, 0, 0, 1, 0, 3, 0, 3, 0};
    const struct {
        Cell cell;
        int factor;
    } cases[] = {{{3, 0}, 1}, {{1, 0}, 1}, {{0, 0}, 1}, {{0, 1}, 0}, {{0, 3}, 3}, {{3, 3}, 3}, {{2, 2}, 0}};
    for (const auto& [cell, factor] : cases)
        EXPECT_EQ(BuildingGrid::GetWalkFactor(cell.x, cell.y, bush, {4, 4}), factor)
            << cell.x << "," << cell.y;
    EXPECT_EQ(BuildingGrid::GetWalkFactor(0, 0, {}, {1, 1}), 3);

    // The shipped tables, and a later row that replaces an earlier one.
    BuildingGrid shipped;
    const Crate& bush1 = m_Level.Make("ga_snow_bush", {5, 5}, {4, 4}, false);
    EXPECT_TRUE(shipped.IsWalkHash(bush1));
    BuildingGrid replaced({{{"ga_bush"}, {0, 0}}, {{"ga_bush", "te_apple"}, {1, 1}}});
    const Crate& bush2 = m_Level.Make("ga_bush", {5, 5}, {3, 3}, false);
    replaced.SetBusy(bush2, m_Level.board.Grid(), bush2.Position(), bush2.Size());
    EXPECT_EQ(m_Level.board.Grid().GetPathLevel(Cell(5, 5)), 1.0f);
    EXPECT_EQ(m_Level.board.Grid().GetPathLevel(Cell(4, 4)), 0.75f);
}

TEST_F(BuildingGridTest, ABadFileIsNamed) {
    m_Shipped.Put(std::string(BuildingGrid::kFile), R"([{"kinds": ["ga_bush"], "cels": [0, 0]}])");
    try {
        BuildingGrid grid;
        FAIL() << "read a table with an unknown member";
    } catch (const FormatError& error) {
        EXPECT_THAT(error.what(), HasSubstr("content/board/walk_grids.json"));
    }
}

}  // namespace
}  // namespace quoffles
