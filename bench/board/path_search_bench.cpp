#include <memory>

#include <benchmark/benchmark.h>

#include "board/path/path_search.h"

namespace quoffles {
namespace {

/// A whole valley's grid, 330 by 350 cells, open, with a building of 6 by 6 cells every 12 cells across
/// and down, and a seedbed's cost on the cells between them.
std::unique_ptr<GameGrid> Valley() {
    Areas area;
    const Vec2i size = GameGrid::kDefaultGridSize;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) area.expansions.push_back(GameGrid::kDefaultGridOffset + Cell(x, y));
    }
    const std::vector<Areas> areas{area};
    auto grid = std::make_unique<GameGrid>(areas);
    grid->SetAreaUnlocked(1, true, false);
    grid->ForEachCell(grid->Bounds(), [&](Cell cell) {
        const Cell local = cell - grid->Offset();
        if (local.x % 12 < 6 && local.y % 12 < 6)
            grid->SetPathLevel(cell, 1);
        else if (local.x % 12 == 9)
            grid->SetPathLevel(cell, 0.1f);
    });
    return grid;
}

void Search(benchmark::State& state, Cell from, Cell to, bool enclose) {
    const auto grid = Valley();
    if (enclose) {
        for (const Cell& step : PathSearch::kDir) grid->SetPathLevel(to + step, 1);
    }
    PathSearch search;
    PathSearch::Outcome outcome{};
    for ([[maybe_unused]] auto _ : state) {
        search.Prepare(*grid, from, to);
        outcome = search.Run();
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["found"] = outcome == PathSearch::Outcome::Found;
    state.counters["points"] = static_cast<double>(search.Points().size());
    state.counters["cells"] =
        outcome == PathSearch::Outcome::Found ? static_cast<double>(search.Path().size()) : 0;
}

/// Across the valley, from one corner's free cells to the other's.
void BM_PathAcrossTheValley(benchmark::State& state) {
    Search(state, GameGrid::kDefaultGridOffset + Cell(8, 8), GameGrid::kDefaultGridOffset + Cell(320, 344),
           false);
}
BENCHMARK(BM_PathAcrossTheValley)->Unit(benchmark::kMillisecond);

/// Some 60 cells, as the hedgehog mostly walks.
void BM_PathAcrossAFarm(benchmark::State& state) {
    Search(state, GameGrid::kDefaultGridOffset + Cell(8, 8), GameGrid::kDefaultGridOffset + Cell(56, 44),
           false);
}
BENCHMARK(BM_PathAcrossAFarm)->Unit(benchmark::kMillisecond);

/// The longest a search may take: the goal is walled in, so it opens all the points it may.
void BM_PathToAWalledInCell(benchmark::State& state) {
    Search(state, GameGrid::kDefaultGridOffset + Cell(8, 8), GameGrid::kDefaultGridOffset + Cell(176, 176),
           true);
}
BENCHMARK(BM_PathToAWalledInCell)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quoffles
