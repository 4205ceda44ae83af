/*
 * Tests the board's bookkeeping: which cells an object blocks, what walking there costs, which
 * object a cell gives back, and how level records and listeners follow along. Most objects come
 * from BoardFixture::Make, which restores them and puts them on a grid of 40 by 40 cells from (-5,
 * -5). The tests then change the board and read the outcome through lookups, events, Costs and
 * BusyCells. The last test owns its fixture itself, so that it can end the board before the
 * objects.
 */
#include "board/grid/board.h"

#include <gmock/gmock.h>

#include "tests/board/board_fixture.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BoardTest : public EngineTest {
protected:
    /// The walking costs of a rectangle, row by row.
    std::vector<std::vector<float>> Costs(Cell from, Cell to) const {
        // The outer list runs over y and the inner one over x, both ends included, so an
        // expectation reads like a map of the cells.
        std::vector<std::vector<float>> rows;
        for (int y = from.y; y <= to.y; ++y) {
            rows.emplace_back();
            for (int x = from.x; x <= to.x; ++x)
                rows.back().push_back(m_Level.board.Grid().GetPathLevel({x, y}));
        }
        return rows;
    }
    // Counts a blocked cell once, however many objects stand on it.
    std::vector<Cell> BusyCells() const {
        std::vector<Cell> busy;
        const GameGrid& grid = m_Level.board.Grid();
        grid.ForEachCell(grid.Bounds(), [&](Cell cell) {
            if (grid.IsBlock(cell)) busy.push_back(cell);
        });
        return busy;
    }

    BoardFixture m_Level{Root()};
};

TEST_F(BoardTest, AnObjectStandsBehindAndLeftOfItsPosition) {
    Crate& crate = m_Level.Make("dc_crate", {10, 10}, {3, 2});
    // The position is the front corner: with size 3 by 2 the footprint starts at (10 - 3 + 1, 10 -
    // 2 + 1) = (8, 9) and covers 6 cells.
    EXPECT_EQ(crate.Footprint(), (CellRect{{8, 9}, {10, 10}}));
    EXPECT_EQ(BusyCells().size(), 6u);
    EXPECT_EQ(m_Level.board.GetBoardObject({8, 9}), &crate);
    EXPECT_EQ(m_Level.board.GetBoardObject({7, 9}), nullptr);

    // Flipping swaps the sides to 2 by 3 around the same front corner, so the footprint now starts
    // at (9, 8). Freeing and marking again must also clear (8, 9), which only the unflipped crate
    // covered.
    crate.SetFlipped(true);
    m_Level.board.SetFree(crate);
    m_Level.board.SetBusy(crate);
    EXPECT_EQ(crate.Footprint(), (CellRect{{9, 8}, {10, 10}}));
    EXPECT_EQ(m_Level.board.GetBoardObject({8, 9}), nullptr);
    EXPECT_EQ(m_Level.board.GetBoardObject({9, 8}), &crate);
}

TEST_F(BoardTest, WalkingCostsAreLowerOnTheFrontEdges) {
    m_Level.Make("dc_crate", {10, 10}, {3, 3});
    m_Level.Make<Bed>("sb_bed", {20, 10}, {3, 3});
    m_Level.Make<Paving>("tl_paving", {30, 10}, {3, 3});
    // The front edges are the cells with x = 10 or y = 10. A plain object costs 1 there and 2
    // behind them.
    EXPECT_THAT(Costs({8, 8}, {10, 10}),
                ElementsAre(ElementsAre(2, 2, 1), ElementsAre(2, 2, 1), ElementsAre(1, 1, 1)));
    // Here the costs are those of Bed::WalkCost, 0.1 in front and 0.9 elsewhere.
    EXPECT_THAT(Costs({18, 8}, {20, 10}),
                ElementsAre(ElementsAre(0.9f, 0.9f, 0.1f), ElementsAre(0.9f, 0.9f, 0.1f),
                            ElementsAre(0.1f, 0.1f, 0.1f)));
    // A tile costs nothing to walk on, yet its cells count as blocked.
    EXPECT_THAT(Costs({28, 8}, {30, 10}),
                ElementsAre(ElementsAre(0, 0, 0), ElementsAre(0, 0, 0), ElementsAre(0, 0, 0)));
    EXPECT_TRUE(m_Level.board.Grid().IsBlock(Cell(29, 9))) << "a tile is in the way of placing";
}

TEST_F(BoardTest, ATileAndAnObjectShareACell) {
    Paving& paving = m_Level.Make<Paving>("tl_paving", {5, 5}, {2, 2});
    Crate& crate = m_Level.Make("dc_crate", {5, 5});
    EXPECT_EQ(m_Level.board.GetBoardObject({5, 5}), &crate);
    // The two flags choose objects and tiles: (false, true) finds the paving under the crate, and
    // (true, false) finds nothing at (4, 4), where only paving lies.
    EXPECT_EQ(m_Level.board.GetBoardObject({5, 5}, false, true), &paving);
    EXPECT_EQ(m_Level.board.GetBoardObject({4, 4}), &paving);
    EXPECT_EQ(m_Level.board.GetBoardObject({4, 4}, true, false), nullptr);
    EXPECT_TRUE(m_Level.board.CellOccupiedByObject({4, 4}));
    EXPECT_FALSE(m_Level.board.CellOccupiedByObject({3, 4}));
}

TEST_F(BoardTest, OutsideTheGridNothingStandsButNothingFits) {
    const Board& board = m_Level.board;
    // The footprint is (-6, -6) to (-4, -4). The grid starts at -5, so 2 by 2 of the 9 cells are
    // inside and get marked.
    m_Level.Make("dc_crate", {-4, -4}, {3, 3});  // Reaches out of the grid, which it leaves alone.
    EXPECT_EQ(BusyCells().size(), 4u);
    EXPECT_EQ(board.GetBoardObject({-6, -5}), nullptr);
    // A cell outside has no object to give back but still counts as occupied.
    EXPECT_TRUE(board.CellOccupiedByObject({-6, -5}));
    EXPECT_TRUE(board.Grid().IsBlock(Cell(-1000, -1000))) << "reads the nearest cell, which is busy";
    EXPECT_EQ(board.Grid().GetPathLevel({-1000, -4}), board.Grid().GetPathLevel({-5, -4}));
}

// A removed obstacle or a mended bridge must not go on blocking the way until the next launch.
TEST_F(BoardTest, FreeingAnObjectResetsTheCostsOfItsParts) {
    Crate& bridge = m_Level.factory.Create<Crate>(
        std::make_shared<LevelObject>(LevelObject::Create("bl_bridge", {10, 10})));
    bridge.AddSubObject(0, 0, 1, 1);                       // Its own picture.
    // The offset of -3 puts the ramp's front cell at (10, 13), and its length of 3 covers y from
    // 11 to 13.
    bridge.AddSubObject(nullptr, {0, -3}, {1, 3}, false);  // A ramp that reaches beyond the footprint.
    bridge.Restore();
    m_Level.board.AddBoardObject(bridge);
    // Stands in the middle of the ramp, so removing the bridge has to clear (10, 11) and (10, 13)
    // but leave the cost at (10, 12).
    Crate& neighbour = m_Level.Make("dc_crate", {10, 12});
    EXPECT_THAT(Costs({10, 10}, {10, 13}),
                ElementsAre(ElementsAre(1), ElementsAre(1), ElementsAre(1), ElementsAre(1)));

    m_Level.board.RemoveBoardObject(bridge);
    // The neighbour keeps its cost where it stands, and the ramp's cell beyond it is free again.
    EXPECT_THAT(Costs({10, 10}, {10, 13}),
                ElementsAre(ElementsAre(0), ElementsAre(0), ElementsAre(1), ElementsAre(0)));
    EXPECT_EQ(m_Level.board.GetBoardObject({10, 12}), &neighbour);
}

TEST_F(BoardTest, FreeingClearsSharedCellsAndNeighboursMarkThemAgain) {
    // Covers (9, 9) to (10, 10), so it shares the cell (10, 10) with the small crate below. The
    // crate beside it covers (11, 9) and (11, 10).
    Crate& big = m_Level.Make("dc_crate", {10, 10}, {2, 2});
    Crate& beside = m_Level.Make("dc_crate", {11, 10}, {1, 2});
    Crate& over = m_Level.Make("dc_crate", {10, 10});
    // SetFree clears the cell without asking who else covers it. The big crate is still on the
    // board, but its mark at (10, 10) is lost until UpdateNearObject brings it back.
    m_Level.board.SetFree(over);
    EXPECT_FALSE(m_Level.board.Grid().IsBlock(Cell(10, 10))) << "whoever else stood there";

    int updates = 0;
    m_Level.board.evBusyGridUpdate.Connect(*this, [&] { ++updates; });
    m_Level.board.UpdateNearObject(beside);
    // One event for the whole call, not one for each neighbour marked.
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(m_Level.board.Grid().IsBlock(Cell(10, 10)));
    EXPECT_EQ(m_Level.board.GetBoardObject({10, 10}), &big);
    // Make runs first, and its marking raises the count from 1 to 2. UpdateNearObject then finds
    // no neighbour and adds nothing.
    m_Level.board.UpdateNearObject(m_Level.Make("dc_crate", {30, 30}));
    EXPECT_EQ(updates, 2) << "only the new one's own marking: nobody is near it";
}

TEST_F(BoardTest, RecordsJoinTheLevelOnceAndNewOnesCountAsChanges) {
    std::vector<BoardObject*> modified;
    const auto record = std::make_shared<LevelObject>(LevelObject::Create("dc_crate", {3, 3}));
    // Goes through the factory and not through Make, so that the listener is connected before the
    // object joins the board.
    Crate& crate = m_Level.factory.Create<Crate>(record);
    crate.evObjectModified.Connect(*this, [&](BoardObject& o) { modified.push_back(&o); });
    crate.Restore();

    m_Level.board.AddBoardObject(crate);
    EXPECT_THAT(modified, ElementsAre(&crate)) << "reported at once";
    m_Level.board.AddBoardObject(crate);
    EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre("RegObject: Dublicate object!!!!"));
    m_Level.board.AddBoardObject(crate, true);
    // Three adds end in two listings, but the record is in the level once.
    EXPECT_EQ(std::ranges::distance(m_Level.board.GetBoardObjects()), 2);
    EXPECT_EQ(m_Level.board.LevelObjects().size(), 1u);
    EXPECT_TRUE(m_Level.board.IsObjectRegistered(crate));

    std::vector<BoardObject*> gone;
    m_Level.board.evObjectUnregistered.Connect(*this, [&](BoardObject& o) { gone.push_back(&o); });
    // One removal takes the record out of the level and ends the registration, though one of the
    // two listings remains.
    m_Level.board.RemoveBoardObject(crate);
    EXPECT_THAT(gone, ElementsAre(&crate));
    EXPECT_THAT(m_Level.board.LevelObjects(), IsEmpty());
    EXPECT_FALSE(m_Level.board.IsObjectRegistered(crate));
    EXPECT_EQ(std::ranges::distance(m_Level.board.GetBoardObjects()), 1) << "the second listing stays";
}

TEST_F(BoardTest, RecordsOfTheLevelAreRegisteredAlreadyAndSoNoChange) {
    const auto shipped =
        std::make_shared<LevelObject>(LevelObject::Create("dc_crate", {3, 3}, {}, false, "crate"));
    // The record is in the level before its object exists, so adding the object brings no new
    // record and leaves no dirty flag.
    BoardFixture level(Root(), ValleyMode::SELF, {shipped});
    Crate& crate = level.Make(shipped);
    EXPECT_EQ(crate.Dirty(), DirtyFlags::NONE);
    EXPECT_EQ(level.board.LevelObjects().size(), 1u);
    EXPECT_EQ(level.board.GetBoardObjectById("crate"), &crate);
    EXPECT_EQ(level.board.GetBoardObjectOf<Crate>("dc_crate"), &crate);
    // The kind matches, but the object is a Crate and not a Bed, so the type decides.
    EXPECT_EQ(level.board.GetBoardObjectOf<Bed>("dc_crate"), nullptr);
}

TEST_F(BoardTest, LateListenersHearOfEveryObjectOnce) {
    for (int i = 0; i < 5; ++i) m_Level.Make("dc_crate", {i, 0});
    m_Level.board.RemoveBoardObject(*m_Level.board.GetBoardObject({2, 0}));
    std::vector<Cell> heard;
    // Calls the listener at once for the objects already there, in the order they were added, and
    // afterwards for new ones until it is disconnected.
    Connection connection =
        m_Level.board.ConnectIncludingOld(*this, [&](BoardObject& o) { heard.push_back(o.Position()); });
    EXPECT_THAT(heard, ElementsAre(Cell(0, 0), Cell(1, 0), Cell(3, 0), Cell(4, 0)));
    m_Level.Make("dc_crate", {7, 0});
    connection.Disconnect();
    m_Level.Make("dc_crate", {8, 0});
    // Four from the replay and the one at (7, 0). The one at (8, 0) came after Disconnect.
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(BoardTest, AnObjectDestroyedOnTheBoardLeavesNoTrace) {
    Crate& crate = m_Level.Make("dc_crate", {3, 3});
    // Moved with no SetFree or SetBusy around it, so the object ends at another position than the
    // one it was added at. (3, 3) must be clear all the same.
    crate.SetPosition({4, 4});
    crate.GetNode().DestroyNow();
    RunFrames(2);
    EXPECT_EQ(m_Level.board.GetBoardObject({3, 3}), nullptr);
    EXPECT_EQ(std::ranges::distance(m_Level.board.GetBoardObjects()), 0);
}

}  // namespace
}  // namespace quoffles

namespace quoffles {
namespace {

// Has no fixture member, because the test itself decides when the board ends.
class BoardLifetimeTest : public EngineTest {};

TEST_F(BoardLifetimeTest, ABoardAndItsObjectsMayEndInEitherOrder) {
    auto level = std::make_unique<BoardFixture>(Root());
    Crate& early = level->Make("dc_crate", {1, 1});
    level->Make("dc_crate", {2, 2}).SetPosition({3, 3});
    Node& hidden = Root().AddChild("Hidden");
    hidden.SetActive(false);
    BoardObjectFactory asleep(level->board, hidden, ValleyMode::SELF);
    asleep.Create<Crate>(
        std::make_shared<LevelObject>(LevelObject::Create("dc_crate", {4, 4})));  // Never wakes.

    early.GetNode().DestroyNow();
    hidden.Destroy();
    RunFrames();
    // What remains is the crate moved to (3, 3): the early one is destroyed, and the sleeping one
    // was never added.
    EXPECT_EQ(std::ranges::distance(level->board.GetBoardObjects()), 1);
    // Taken before the reset, since level cannot be asked afterwards. The node belongs to the
    // scene tree and outlives the fixture.
    Node& parent = level->parent;
    level.reset();
    parent.Destroy();
    RunFrames();  // The objects that outlived their board leave it alone.
}

}  // namespace
}  // namespace quoffles
