#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "board/grid/game_grid.h"

namespace quoffles {

/// A best-first search for a walk over a grid's cells. Its order is its own, not that of the shortest
/// walk: a point's mass is its cell's cost, plus the cost and one for each point before it on its chain,
/// plus its straight distance to the goal, plus the cost of the step that reached it. Points of equal mass
/// are opened in the order they were made, which the order of steps below decides.
///
/// It only reads the grid, through its const functions, so it may run on another thread while the main
/// thread changes walking costs. One search object is used by one thread at a time.
class PathSearch {
public:
    /// No search makes more points than this, and none opens more than kMostExpansions of them.
    static constexpr std::size_t kMostPoints = 10001;
    static constexpr int kMostExpansions = 10000;

    struct Point {
        Cell center{0, 0};
        float cost = 0;  ///< Of its cell, as read when it was made.
        float mass = 0;
        int parent = -1;  ///< Its place in the points; -1 for the start.
        int index = 0;
    };

    /// The eight neighbours, in the order in which they are tried, and what each step costs.
    static constexpr Cell kDir[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    static constexpr float kDirLevel[8] = {1.41f, 1.0f, 1.41f, 1.0f, 1.0f, 1.41f, 1.0f, 1.41f};

    enum class Outcome { Found, Failed, Interrupted };

    /// Whether anyone may stand on the cell: in the grid, in an open area (when `lockedAreasBlock`) and
    /// cheaper than a blocking cost.
    static bool IsOpen(const GameGrid& grid, Cell cell, bool lockedAreasBlock);

    /// Begins a search of `grid` from `from` to `to`, forgetting the last one. False, when no one may stand
    /// on `from`, and the path found last is kept. The grid must outlive the search.
    bool Prepare(const GameGrid& grid, Cell from, Cell to, bool lockedAreasBlock = true);
    /// Goes on until the goal is reached, the queue runs dry or kMostExpansions points have been opened,
    /// or `interrupt` reads true before a step.
    Outcome Run(const std::atomic<bool>& interrupt);
    Outcome Run() { return Run(std::atomic<bool>(false)); }

    /// The walk found by the last Run that gave Found, start first.
    const std::vector<Cell>& Path() const { return m_Path; }
    const std::vector<Point>& Points() const { return m_Points; }
    Cell Destination() const { return m_Destination; }
    /// The grid of the last search begun, if any.
    const GameGrid* Grid() const { return m_Grid; }

    /// The sum of the straight distances between the cells that follow each other.
    static float RealLength(const std::vector<Cell>& path);

private:
    bool IsWalkable(Cell cell) const;
    /// The new point's index, or nothing when the cell may not be entered or was reached already.
    std::optional<int> CreatePoint(Cell cell, int parent, float step);
    float GetMass(int parent) const;
    void OpenPoint(int index);

    const GameGrid* m_Grid = nullptr;
    bool m_LockedAreasBlock = true;
    Cell m_Destination{0, 0};
    std::vector<Point> m_Points;
    /// One mark for each cell of the grid, set when a point is made there.
    std::vector<std::uint8_t> m_Visited;
    /// The queue, least mass first; points of equal mass wait in the order they were made. Every point made
    /// waits here: dropping one whose mass ties with another's would leave its cell marked reached and never
    /// entered, and lose routes as short as two cells along a row.
    std::multimap<float, int> m_Open;
    std::vector<Cell> m_Path;
};

}  // namespace quoffles
