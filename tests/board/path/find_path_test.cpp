#include "board/path/find_path.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "board/path/walk_ports.h"
#include "engine/base/port.h"
#include "engine/scene/node.h"
#include "tests/board/board_fixture.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The level on screen, which of its cells a tall object hides, and where its water lies.
class Valley final : public Object, public LoadedBoard, public CellVisibility, public GroundWater {
public:
    Board* GetLoadedBoard() override { return board; }
    bool IsCellVisible(Cell cell) override { return !hidden.Contains(cell); }
    bool IsWater(Cell cell) const override { return water.Contains(cell); }

    Board* board = nullptr;
    CellRect hidden{{1, 1}, {0, 0}};
    CellRect water{{1, 1}, {0, 0}};
};

/// A building that says how far it has come.
class Mill final : public Crate, public BuildingSite {
public:
    bool IsUnderConstruction() const override { return building; }
    bool building = true;
};

/// A whole valley's grid, open everywhere, where searches take a while.
std::unique_ptr<Board> WideBoard() {
    Areas area;
    const Vec2i size = GameGrid::kDefaultGridSize;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) area.expansions.push_back(GameGrid::kDefaultGridOffset + Cell(x, y));
    }
    const std::vector<Areas> areas{area};
    auto board = std::make_unique<Board>(std::make_unique<GameGrid>(areas), std::vector<LevelObjectPtr>{});
    board->Grid().SetAreaUnlocked(1, true, false);
    return board;
}

/// Walls off `cell` on every side, so that a search for it runs to its bounds.
void Enclose(GameGrid& grid, Cell cell) {
    for (const Cell& step : PathSearch::kDir) grid.SetPathLevel(cell + step, 1);
}

class FindPathTest : public EngineTest {
protected:
    FindPathTest() {
        m_Level.board.Grid().SetAreaUnlocked(1, true, false);
        m_Valley.board = &m_Level.board;
        Port<LoadedBoard>::Provide(m_Valley);
        Port<CellVisibility>::Provide(m_Valley);
        Port<GroundWater>::Provide(m_Valley);
    }

    FindPath& Finder(std::string_view name = "Hedgehog") {
        return Root().AddChild(std::string(name)).Add<FindPath>();
    }

    /// Runs frames until the search has ended, as a caller that polls once a frame sees it. The search runs
    /// on a worker thread, which a loaded machine may keep waiting for seconds: the limit is generous.
    static bool Finish(const FindPath& finder) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!finder.IsReady() && !finder.IsError() && std::chrono::steady_clock::now() < deadline) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return finder.IsReady();
    }

    BoardFixture m_Level{Root()};
    Valley m_Valley;
};

TEST_F(FindPathTest, FindsAWayFromRoundedPointsInALaterFrame) {
    FindPath& finder = Finder();
    EXPECT_TRUE(finder.IsReady()) << "ready with no walk before the first search";
    EXPECT_THAT(finder.GetPath(), IsEmpty());

    // Halves go to the even neighbour: from (2, 4) to (-2, 0).
    ASSERT_TRUE(finder.CreatePath(2.5f, 3.5f, -2.5f, 0.5f));
    EXPECT_FALSE(finder.IsReady());
    ASSERT_TRUE(Finish(finder));
    const std::deque<Cell> path = finder.GetPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), Cell(2, 4));
    EXPECT_EQ(path.back(), Cell(-2, 0));
    EXPECT_FLOAT_EQ(finder.GetRealLength(),
                    PathSearch::RealLength(std::vector<Cell>(path.begin(), path.end())));
    EXPECT_GE(finder.GetRealLength(), 4 * std::sqrt(2.0f));

    ASSERT_TRUE(finder.CreatePath(Cell(3, 3), Cell(3, 3)));
    ASSERT_TRUE(Finish(finder));
    EXPECT_THAT(finder.GetPath(), ElementsAre(Cell(3, 3)));
    EXPECT_EQ(finder.GetRealLength(), 0);
}

TEST_F(FindPathTest, FailuresSayWhy) {
    FindPath& finder = Finder();
    m_Level.Make("dc_statue", {10, 10}, {2, 2});
    ASSERT_TRUE(finder.CreatePath(Cell(0, 0), Cell(1, 1)));
    ASSERT_TRUE(Finish(finder));

    // A start under an object is refused, and what was found stays.
    EXPECT_FALSE(finder.CreatePath(Cell(10, 10), Cell(0, 0)));
    EXPECT_TRUE(finder.IsReady());
    EXPECT_EQ(finder.GetPath().back(), Cell(1, 1));

    // A goal under one is searched for in vain.
    ASSERT_TRUE(finder.CreatePath(Cell(0, 0), Cell(9, 9)));
    EXPECT_FALSE(Finish(finder));
    EXPECT_TRUE(finder.IsError());

    // Locked areas stop walkers unless the scene says not.
    m_Level.board.Grid().SetAreaUnlocked(1, false);
    EXPECT_FALSE(finder.CreatePath(Cell(0, 0), Cell(1, 1)));
    finder.SetControlLockedAreas(false);
    ASSERT_TRUE(finder.CreatePath(Cell(0, 0), Cell(1, 1)));
    EXPECT_TRUE(Finish(finder));
}

TEST_F(FindPathTest, WithoutALevelNothingIsSearched) {
    m_Valley.board = nullptr;
    FindPath& finder = Finder();
    EXPECT_FALSE(finder.CreatePath(0, 0, 1, 1));
    EXPECT_FALSE(finder.CreatePath(Cell(0, 0), Cell(1, 1)));
    EXPECT_EQ(finder.GetFreePlace(5, 5, false), Cell(0, 0));
    EXPECT_TRUE(finder.IsReady());
}

TEST_F(FindPathTest, ARequestWhileSearchingIsSearchedNext) {
    const std::unique_ptr<Board> wide = WideBoard();
    m_Valley.board = wide.get();
    Enclose(wide->Grid(), {200, 200});
    FindPath& finder = Finder();
    for (int round = 0; round < 20; ++round) {
        // Each first request would run to its bounds; the second, right after, must replace it.
        ASSERT_TRUE(finder.CreatePath(0, 0, 200, 200));
        ASSERT_TRUE(finder.CreatePath(Cell(0, 0), Cell(3 + round % 3, 2)));
        EXPECT_FALSE(finder.IsReady());
        ASSERT_TRUE(Finish(finder)) << "round " << round;
        EXPECT_EQ(finder.GetPath().back(), Cell(3 + round % 3, 2));
    }

    // A parked start that nobody may stand on is refused, and the running search goes on.
    ASSERT_TRUE(finder.CreatePath(Cell(0, 0), Cell(8, 0)));
    EXPECT_FALSE(finder.CreatePath(Cell(199, 199), Cell(0, 0)));
    ASSERT_TRUE(Finish(finder));
    EXPECT_EQ(finder.GetPath().back(), Cell(8, 0));
}

TEST_F(FindPathTest, AWalkIsReadyInTheSameFrameHoweverQuickTheWorker) {
    const std::unique_ptr<Board> wide = WideBoard();
    m_Valley.board = wide.get();
    Enclose(wide->Grid(), {200, 200});
    FindPath& finder = Finder();
    for (const int pause : {0, 30}) {
        SCOPED_TRACE(pause);
        // A worker that has long finished is not heard of before the next frame.
        ASSERT_TRUE(finder.CreatePath(Cell(0, 0), Cell(3, 2)));
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        EXPECT_FALSE(finder.IsReady());
        RunFrames(1);
        EXPECT_TRUE(finder.IsReady());

        // A request that replaces a running search is searched in the frame after, and ready in the next.
        ASSERT_TRUE(finder.CreatePath(0, 0, 200, 200));
        ASSERT_TRUE(finder.CreatePath(Cell(0, 0), Cell(4, 2)));
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        RunFrames(1);
        EXPECT_FALSE(finder.IsReady() || finder.IsError());
        RunFrames(1);
        ASSERT_TRUE(finder.IsReady());
        EXPECT_EQ(finder.GetPath().back(), Cell(4, 2));
    }
}

TEST_F(FindPathTest, FindersSearchSideBySideAndStopWithTheirCharacters) {
    const std::unique_ptr<Board> wide = WideBoard();
    m_Valley.board = wide.get();
    Enclose(wide->Grid(), {200, 200});
    std::vector<FindPath*> finders;
    finders.reserve(4);
    for (int i = 0; i < 4; ++i) finders.push_back(&Finder("Walker"));
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(finders[i]->CreatePath(Cell(0, i), Cell(i + 2, -3)));
    // The main thread goes on changing costs while they read them.
    for (int x = 30; x < 60; ++x) wide->Grid().SetPathLevel(Cell(x, 30), 0.5f);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Finish(*finders[i]));
        EXPECT_EQ(finders[i]->GetPath().front(), Cell(0, i));
        EXPECT_EQ(finders[i]->GetPath().back(), Cell(i + 2, -3));
    }

    // A character that goes mid-search takes its worker along before its finder's memory goes.
    for (FindPath* finder : finders) ASSERT_TRUE(finder->CreatePath(Cell(0, 0), Cell(200, 200)));
    finders[0]->GetNode().Destroy();
    finders[1]->DestroyNow();
    RunFrames(2);
    EXPECT_FALSE(Finish(*finders[2]));
    EXPECT_TRUE(finders[2]->IsError());
}

TEST_F(FindPathTest, ABoardThatGoesMidSearchIsLetGoOfFirst) {
    FindPath& finder = Finder();
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        std::unique_ptr<Board> wide = WideBoard();
        m_Valley.board = wide.get();
        Enclose(wide->Grid(), {200, 200});
        ASSERT_TRUE(finder.CreatePath(0, 0, 200, 200));
        // Its search parked, or running; the worker begun, or not yet.
        if (round >= 2) ASSERT_TRUE(finder.CreatePath(Cell(1, 0), Cell(200, 200)));
        RunFrames(round % 2);
        m_Valley.board = nullptr;
        wide.reset();
        EXPECT_TRUE(finder.IsError());

        // The next board is searched as ever.
        m_Valley.board = &m_Level.board;
        ASSERT_TRUE(finder.CreatePath(0, 0, 3, 2));
        ASSERT_TRUE(Finish(finder));
        EXPECT_EQ(finder.GetPath().back(), Cell(3, 2));
    }
}

TEST_F(FindPathTest, AFreePlaceIsLookedForInRings) {
    FindPath& finder = Finder();
    const Cell c{10, 10};
    EXPECT_EQ(finder.GetFreePlace(10.4f, 9.6f, false), c);

    // Ring one full but for the three cells beside the centre that it never tries: ring two's first.
    for (int y = 8; y <= 11; ++y) {
        for (int x = 9; x <= 12; ++x) {
            const Cell cell{x, y};
            if (cell != c + Cell(1, 0) && cell != c + Cell(0, -1) && cell != c + Cell(1, -1))
                m_Level.Make("dc_stone", cell);
        }
    }
    EXPECT_EQ(finder.GetFreePlace(10, 10, false), c + Cell(-1, 2));
    m_Level.Make("dc_stone", c + Cell(-1, 2));
    EXPECT_EQ(finder.GetFreePlace(10, 10, false), c + Cell(0, 2));
    // Hidden cells count only with the check.
    m_Valley.hidden = {c + Cell(0, 2), c + Cell(1, 2)};
    EXPECT_EQ(finder.GetFreePlace(10, 10, true), c + Cell(2, 2));

    // Nothing free within fourteen rings: the last tried, free or not.
    m_Level.Make("dc_lawn", {34, 34}, {40, 40});
    EXPECT_EQ(finder.GetFreePlace(10, 10, false), c + Cell(-14, 14));
}

TEST_F(FindPathTest, WorkPlacesOfObjects) {
    FindPath& finder = Finder();
    const Crate& bed = m_Level.Make("sb_carrot", {12, 12}, {3, 3});
    EXPECT_EQ(finder.GetWorkPlace(bed), Cell(9, 12)) << "beside a seedbed, untested";
    const Crate& crate = m_Level.Make("dc_well", {12, 4}, {3, 4});
    EXPECT_EQ(finder.GetWorkPlace(crate), Cell(11, 6));

    Mill& mill = m_Level.Make<Mill>("bl_mill", {20, 20}, {4, 4});
    EXPECT_EQ(finder.GetWorkPlace(mill), Cell(16, 24));
    EXPECT_EQ(finder.GetFreePlace(mill), Cell(18, 22)) << "the usual place of any object";
    mill.building = false;
    EXPECT_EQ(finder.GetWorkPlace(mill), Cell(20, 16));
    Mill& hut = m_Level.Make<Mill>("bl_hut", {28, 20}, {2, 2});
    hut.building = false;
    EXPECT_EQ(finder.GetWorkPlace(hut), Cell(27, 21));
}

TEST_F(FindPathTest, NobodyStandsInWaterToWork) {
    FindPath& finder = Finder();
    // A bridge over a stream that runs along y through the middle of its footprint, from x 17 to 21.
    m_Valley.water = {{17, 0}, {21, 40}};
    Mill& bridge = m_Level.Make<Mill>("bl_bridge", {24, 20}, {12, 4});
    EXPECT_EQ(finder.GetWorkPlace(bridge), Cell(22, 25)) << "under way: the nearest dry bank";
    bridge.building = false;
    EXPECT_EQ(finder.GetWorkPlace(bridge), Cell(16, 21)) << "beside it, on the other bank";
    EXPECT_EQ(finder.GetFreePlace(19, 30, false), Cell(22, 32));

    // A dry board is as before.
    m_Valley.water = {{1, 1}, {0, 0}};
    EXPECT_EQ(finder.GetWorkPlace(bridge), Cell(18, 22));
}

}  // namespace
}  // namespace quoffles
