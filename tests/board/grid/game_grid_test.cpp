/*
 * Tests the grid under the board: the permissions and area ids it takes from a list of areas, how
 * it treats positions outside, how areas are unlocked and which areas it refuses. The grids are
 * built directly, without a board, and mostly with the default size and offset. The last test
 * checks the shipped level against the same rules.
 */
#include "board/grid/game_grid.h"

#include <gmock/gmock.h>

#include "core/level/shipped_level.h"
#include "engine/runtime/service.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;

class GameGridTest : public EngineTest {};

TEST_F(GameGridTest, AreasGiveTheirCellsPermissionsAndIds) {
    // (1, 2) is listed both as expansion and as path, and the two together make it a road.
    Areas first{.expansions = {{1, 2}, {3, 4}}, .roads = {}, .paths = {{1, 2}, {5, 6}}};
    Areas second{.expansions = {}, .roads = {{0, 0}}, .paths = {}};
    const GameGrid grid(std::vector<Areas>{first, second});
    EXPECT_EQ(grid.Size(), Vec2i(330, 350));
    EXPECT_EQ(grid.Offset(), Cell(-52, -65));
    EXPECT_EQ(grid.GetCellPermissions({3, 4}), GameGridCell::PERM_EXPANSION);
    EXPECT_EQ(grid.GetCellPermissions({5, 6}), GameGridCell::PERM_PATH);
    EXPECT_EQ(grid.GetCellPermissions({1, 2}), GameGridCell::PERM_ROAD) << "expansion and path together";
    EXPECT_EQ(grid.GetCellPermissions({0, 0}), GameGridCell::PERM_ROAD);
    // Ids follow the order of the list from 1 on, and 0 means that the cell belongs to no area.
    EXPECT_EQ(grid.GetAreaID(Cell(5, 6)), 1);
    EXPECT_EQ(grid.GetAreaID(Cell(0, 0)), 2);
    EXPECT_EQ(grid.GetAreaID(Cell(9, 9)), 0);
    EXPECT_EQ(grid.GetAreaDimensions(1), (CellRect{{1, 2}, {3, 4}}));
    // Without expansion cells the rectangle is inside out, with min above max. Callers must expect
    // that before looping over it.
    EXPECT_GT(grid.GetAreaDimensions(2).min.x, grid.GetAreaDimensions(2).max.x) << "no expansion cells";
    EXPECT_THROW(grid.GetAreaDimensions(3), std::out_of_range);
    EXPECT_TRUE(grid.IsBlock(Cell(9, 9))) << "no part of the valley";
    EXPECT_FALSE(grid.IsBlock(Cell(3, 4)));
    // Halves round to the even number: 3.5 goes to 4, giving the free cell (3, 4), while 2.5 below
    // goes to 2, giving (2, 4), which is no part of an area.
    EXPECT_FALSE(grid.IsBlock(Vec2(3.4f, 3.5f)));
    EXPECT_TRUE(grid.IsBlock(Vec2(2.5f, 4)));  // To (2, 4).
}

TEST_F(GameGridTest, ACellOutsideStandsForTheNearestOnTheEdge) {
    GameGrid grid({});
    // The last column is -52 + 330 - 1 = 277, so x = 1000 reads this cell.
    grid.SetPathLevel(Cell(277, 0), 0.5f);
    grid.Block(Cell(-52, -65));
    EXPECT_EQ(grid.GetPathLevel({1000, 0}), 0.5f);
    EXPECT_TRUE(grid.IsBlock(Cell(-1000, -1000)));
    EXPECT_EQ(grid.ToGridIndex({-1000, -1000}), 0u);
    // ToGridIndex moves a position outside to the nearest cell, whereas this one reports it with
    // -1.
    EXPECT_EQ(grid.ToUncroppedGridIndex({-53, -65}), -1);
    EXPECT_FALSE(grid.IsInGrid({278, 0}));
    EXPECT_TRUE(grid.IsInGrid({277, 284}));
    // An index is not moved to the edge as a cell is: one past the last throws.
    EXPECT_THROW(grid.SetPathLevel(grid.CellCount(), 1), std::out_of_range);
}

TEST_F(GameGridTest, UnlockingAnnouncesEveryTimeAndIdsWrapAtThirtyTwo) {
    GameGrid grid({});
    std::vector<int> heard;
    grid.evAreaUnlocked.Connect(*this, [&](int id) { heard.push_back(id); });
    grid.SetAreaUnlocked(3, true);
    grid.SetAreaUnlocked(3, true);
    grid.SetAreaUnlocked(3, false);
    grid.SetAreaUnlocked(4, true, false);
    // The repeated unlock is heard again. Locking area 3 and unlocking area 4 with the last
    // argument false are silent.
    EXPECT_THAT(heard, ElementsAre(3, 3));
    EXPECT_FALSE(grid.IsAreaUnlocked(3));
    EXPECT_TRUE(grid.IsAreaUnlocked(36)) << "the same bit as 4";
    grid.SetAreaUnlocked(0, true);
    grid.SetAreaUnlocked(2, true);
    // Area 0 was unlocked too but is not listed, and 3 is locked again.
    EXPECT_EQ(grid.GetUnlockedAreas(), (std::set<int>{2, 4}));
}

TEST_F(GameGridTest, RefusesAreasThatDoNotFit) {
    EXPECT_THROW(GameGrid(std::vector<Areas>{Areas{.expansions = {{300, 0}}}}), std::invalid_argument);
    // Ids would run from 1 to 32, and 32 would share its bit with 0.
    EXPECT_THROW(GameGrid(std::vector<Areas>(32)), std::invalid_argument);
}

TEST_F(GameGridTest, TheShippedValleyFitsTheGridAndItsObjectsStandInIt) {
    const ShippedLevel& valley = Service<ShippedLevel>();
    const GameGrid grid(valley.Areas().areas);
    for (const LevelObject& record : valley.DefaultLevel().Data().objects) {
        EXPECT_NE(grid.GetCellPermissions(record.pos), GameGridCell::PERM_NOT_A_CELL) << record.id;
        EXPECT_NE(grid.GetAreaID(record.pos), 0) << record.id;
    }
}

}  // namespace
}  // namespace quoffles
