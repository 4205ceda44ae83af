/*
 * Searches a grid in two steps: Prepare resets the points, marks and queue and queues the start,
 * then Run keeps taking the point of least mass and making points on its neighbours. Points refer
 * to each other by index, and those parent indices give both the mass of a new point and, at the
 * goal, the walk back to the start.
 */
#include "board/path/path_search.h"

#include <algorithm>
#include <cmath>

namespace quoffles {
namespace {

float Distance(Cell a, Cell b) {
    const Vec2 d = Vec2(a - b);
    return std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

bool PathSearch::IsOpen(const GameGrid& grid, Cell cell, bool lockedAreasBlock) {
    if (!grid.IsInGrid(cell)) return false;
    if (lockedAreasBlock && !grid.IsAreaUnlocked(cell)) return false;
    return grid.GetPathLevel(cell) < GameGrid::kBlockingPathLevel;
}

bool PathSearch::IsWalkable(Cell cell) const {
    return m_Points.size() < kMostPoints && IsOpen(*m_Grid, cell, m_LockedAreasBlock);
}

bool PathSearch::Prepare(const GameGrid& grid, Cell from, Cell to, bool lockedAreasBlock) {
    m_Grid = &grid;
    m_LockedAreasBlock = lockedAreasBlock;
    m_Destination = to;
    m_Points.clear();
    m_Open.clear();
    // Cleared, not made anew, unless the grid is another one of another size.
    m_Visited.resize(grid.CellCount());
    std::ranges::fill(m_Visited, 0);
    if (!CreatePoint(from, -1, 0)) return false;
    m_Open.emplace(m_Points.front().mass, 0);
    return true;
}

std::optional<int> PathSearch::CreatePoint(Cell cell, int parent, float step) {
    if (!IsWalkable(cell)) return std::nullopt;
    std::uint8_t& visited = m_Visited[m_Grid->ToGridIndex(cell)];
    if (visited) return std::nullopt;
    // Marked when made, not when opened, so a cell keeps its first parent even if a cheaper way to
    // it turns up later.
    visited = 1;
    Point point;
    point.center = cell;
    // With costs of 0 and a goal three cells along a row, the start weighs 3 and the first cell
    // towards it 0 + 1 + 2 + 1 = 4.
    point.cost = m_Grid->GetPathLevel(cell);
    // Added in this order, as floats: a different order may queue other points.
    point.mass = (point.cost + GetMass(parent)) + Distance(cell, m_Destination) + step;
    point.parent = parent;
    point.index = static_cast<int>(m_Points.size());
    m_Points.push_back(point);
    return point.index;
}

float PathSearch::GetMass(int parent) const {
    // From the parent towards the start, so that the sum rounds the same however deep the chain is.
    float mass = 0;
    for (int i = parent; i >= 0 && i < static_cast<int>(m_Points.size()); i = m_Points[i].parent) {
        mass += m_Points[i].cost;
        mass += 1.0f;
    }
    return mass;
}

void PathSearch::OpenPoint(int index) {
    const Point& point = m_Points[index];
    // Copied, because CreatePoint appends to m_Points and may move it, after which `point` no
    // longer refers to anything.
    const Cell center = point.center;
    for (int i = 0; i < 8; ++i) {
        if (const std::optional<int> made = CreatePoint(center + kDir[i], index, kDirLevel[i]))
            m_Open.emplace(m_Points[*made].mass, *made);
    }
}

PathSearch::Outcome PathSearch::Run(const std::atomic<bool>& interrupt) {
    int expansions = 0;
    while (expansions < kMostExpansions) {
        if (interrupt.load(std::memory_order_relaxed)) return Outcome::Interrupted;
        if (m_Open.empty()) return Outcome::Failed;
        const auto first = m_Open.begin();
        const Point& best = m_Points[first->second];
        // The goal counts when it is taken from the queue, not when it is made. A start that is
        // the goal gives a walk of one cell.
        if (best.center == m_Destination) {
            m_Path.clear();
            for (int i = best.index;; i = m_Points[i].parent) {
                m_Path.push_back(m_Points[i].center);
                if (m_Points[i].index == 0) break;
            }
            std::ranges::reverse(m_Path);
            return Outcome::Found;
        }
        // Read before the erase, which ends the iterator.
        const int index = first->second;
        m_Open.erase(first);
        OpenPoint(index);
        ++expansions;
    }
    return Outcome::Failed;
}

float PathSearch::RealLength(const std::vector<Cell>& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    return length;
}

}  // namespace quoffles
