#include "board/path/path_search.h"

#include <memory>

#include <gmock/gmock.h>

namespace quoffles {
namespace {

using testing::ElementsAre;

/// A grid of `size` cells from `offset`, all in one open area.
std::unique_ptr<GameGrid> OpenGrid(Vec2i size, Cell offset) {
    Areas area;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) area.expansions.push_back(offset + Cell(x, y));
    }
    const std::vector<Areas> areas{area};
    auto grid = std::make_unique<GameGrid>(areas, size, offset);
    grid->SetAreaUnlocked(1, true, false);
    return grid;
}

/// A grid of 12 by 12 cells from (-6, -6) where only `open` may be walked on.
std::unique_ptr<GameGrid> Maze(std::initializer_list<Cell> open) {
    auto grid = OpenGrid({12, 12}, {-6, -6});
    grid->ForEachCell(grid->Bounds(), [&](Cell cell) { grid->SetPathLevel(cell, 1); });
    for (const Cell& cell : open) grid->SetPathLevel(cell, 0);
    return grid;
}

/// Every step goes to a neighbour over cells that may be walked on.
void ExpectWalk(const GameGrid& grid, const std::vector<Cell>& path, Cell from, Cell to) {
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), from);
    EXPECT_EQ(path.back(), to);
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_TRUE(PathSearch::IsOpen(grid, path[i], true)) << path[i].x << "," << path[i].y;
        if (i == 0) continue;
        const Vec2i step = glm::abs(path[i] - path[i - 1]);
        EXPECT_TRUE(step.x <= 1 && step.y <= 1 && step != Vec2i(0)) << "step " << i;
    }
}

TEST(PathSearchTest, WalksAroundWhatBlocksAndCrossesWhatCostsLess) {
    for (const float wallCost : {1.0f, 5.0f, 0.9f}) {
        SCOPED_TRACE(wallCost);
        auto grid = OpenGrid({30, 30}, {-10, -10});
        // A wall across the way, open at its lower end only.
        for (int y = -10; y < 15; ++y) grid->SetPathLevel(Cell(5, y), wallCost);
        PathSearch search;
        ASSERT_TRUE(search.Prepare(*grid, {0, 0}, {10, 0}));
        ASSERT_EQ(search.Run(), PathSearch::Outcome::Found);
        ExpectWalk(*grid, search.Path(), {0, 0}, {10, 0});
        const bool crossed = std::ranges::any_of(search.Path(), [](Cell c) { return c.x == 5 && c.y < 15; });
        EXPECT_EQ(crossed, wallCost < 1);
        EXPECT_LE(search.Points().size(), PathSearch::kMostPoints);
    }
}

TEST(PathSearchTest, MassesAddTheChainTheDistanceAndTheLastStep) {
    auto grid = OpenGrid({12, 12}, {-6, -6});
    grid->SetPathLevel(Cell(1, -1), 0.5f);
    PathSearch search;
    ASSERT_TRUE(search.Prepare(*grid, {0, 0}, {3, 0}));
    EXPECT_FLOAT_EQ(search.Points().at(0).mass, 3);
    search.Run();
    const auto& points = search.Points();
    auto at = [&](Cell cell) -> const PathSearch::Point& {
        const auto found = std::ranges::find(points, cell, &PathSearch::Point::center);
        if (found == points.end()) throw std::out_of_range("no point there");
        return *found;
    };
    // Its own cost, the start's cost and one, the distance, and the diagonal step.
    EXPECT_FLOAT_EQ(at({1, -1}).mass, 0.5f + 1 + std::sqrt(5.0f) + 1.41f);
    EXPECT_FLOAT_EQ(at({1, 0}).mass, 0 + 1 + 2 + 1.0f);
    // One further on, only the last step counts: earlier steps' costs do not add up.
    EXPECT_EQ(points.at(at({2, -1}).parent).center, Cell(1, 0));
    EXPECT_FLOAT_EQ(at({2, -1}).mass, (0 + 2.0f) + std::sqrt(2.0f) + 1.41f);
}

TEST(PathSearchTest, PointsOfEqualMassAreAllOpened) {
    // (1, -1) and (1, 1) lie alike towards (3, 0): whichever way is open below or above, it is found.
    auto above = Maze({{0, 0}, {1, -1}, {1, 1}, {2, -1}, {3, 0}});
    auto below = Maze({{0, 0}, {1, -1}, {1, 1}, {2, 1}, {3, 0}});
    PathSearch search;
    ASSERT_TRUE(search.Prepare(*above, {0, 0}, {3, 0}));
    ASSERT_EQ(search.Run(), PathSearch::Outcome::Found);
    EXPECT_THAT(search.Path(), ElementsAre(Cell(0, 0), Cell(1, -1), Cell(2, -1), Cell(3, 0)));

    ASSERT_TRUE(search.Prepare(*below, {0, 0}, {3, 0}));
    ASSERT_EQ(search.Run(), PathSearch::Outcome::Found);
    EXPECT_THAT(search.Path(), ElementsAre(Cell(0, 0), Cell(1, 1), Cell(2, 1), Cell(3, 0)));

    // A straight step towards the goal ties with the point it was made from.
    auto open = OpenGrid({30, 30}, {0, 0});
    for (const int length : {1, 2, 3, 5, 8}) {
        ASSERT_TRUE(search.Prepare(*open, {10, 10}, {10 + length, 10}));
        ASSERT_EQ(search.Run(), PathSearch::Outcome::Found) << length;
        ExpectWalk(*open, search.Path(), {10, 10}, {10 + length, 10});
        EXPECT_EQ(search.Path().size(), static_cast<std::size_t>(length + 1)) << length;
    }

    auto walled = Maze({{0, 0}, {1, 0}, {3, 0}});
    ASSERT_TRUE(search.Prepare(*walled, {0, 0}, {3, 0}));
    EXPECT_EQ(search.Run(), PathSearch::Outcome::Failed);
    EXPECT_EQ(search.Path().back(), Cell(10 + 8, 10)) << "a failure keeps the walk found before";
}

TEST(PathSearchTest, StartAndGoal) {
    auto grid = OpenGrid({12, 12}, {-6, -6});
    grid->SetPathLevel(Cell(2, 2), 1);
    grid->SetAreaID({-6, -6}, 2);
    PathSearch search;
    ASSERT_TRUE(search.Prepare(*grid, {1, 1}, {1, 1}));
    ASSERT_EQ(search.Run(), PathSearch::Outcome::Found);
    EXPECT_THAT(search.Path(), ElementsAre(Cell(1, 1)));
    EXPECT_EQ(PathSearch::RealLength(search.Path()), 0);

    // A start that cannot be stood on starts nothing and keeps the last walk.
    for (const Cell& start : {Cell(2, 2), Cell(6, 0), Cell(-7, 0), Cell(-6, -6)}) {
        EXPECT_FALSE(search.Prepare(*grid, start, {0, 0})) << start.x << "," << start.y;
        EXPECT_THAT(search.Path(), ElementsAre(Cell(1, 1)));
    }
    // Locked areas count only when told.
    EXPECT_TRUE(search.Prepare(*grid, {-6, -6}, {0, 0}, false));
    EXPECT_EQ(search.Run(), PathSearch::Outcome::Found);

    // A goal under a building is never reached.
    ASSERT_TRUE(search.Prepare(*grid, {0, 0}, {2, 2}));
    EXPECT_EQ(search.Run(), PathSearch::Outcome::Failed);
}

TEST(PathSearchTest, AnUnreachableGoalStopsWithinTheBounds) {
    auto grid = OpenGrid(GameGrid::kDefaultGridSize, GameGrid::kDefaultGridOffset);
    const Cell goal{200, 200};
    for (const Cell& step : PathSearch::kDir) grid->SetPathLevel(goal + step, 1);
    PathSearch search;
    ASSERT_TRUE(search.Prepare(*grid, {0, 0}, goal));
    EXPECT_EQ(search.Run(), PathSearch::Outcome::Failed);
    EXPECT_EQ(search.Points().size(), PathSearch::kMostPoints);

    std::atomic<bool> interrupt = true;
    ASSERT_TRUE(search.Prepare(*grid, {0, 0}, {3, 0}));
    EXPECT_EQ(search.Run(interrupt), PathSearch::Outcome::Interrupted);
    EXPECT_EQ(search.Points().size(), 1u);
}

TEST(PathSearchTest, RealLengthCountsDiagonalsAsTheRootOfTwo) {
    EXPECT_EQ(PathSearch::RealLength({}), 0);
    EXPECT_FLOAT_EQ(PathSearch::RealLength({{0, 0}, {1, 0}, {2, 1}, {2, 2}}), 2 + std::sqrt(2.0f));
}

}  // namespace
}  // namespace quoffles
