/*
 * Fills and reads a grid that packs each cell into one byte: two bits of permission, one busy bit
 * and five bits of area id. The constructor sizes the arrays, then writes the areas' cells through
 * AddCells, numbering the areas from 1 in the order given. Which areas are open is kept apart, as
 * one bit for each id in a 32-bit mask, so opening an area touches no cell.
 */
#include "board/grid/game_grid.h"

#include <limits>
#include <stdexcept>

#include "engine/base/rounding.h"

namespace quoffles {

namespace {

std::size_t CountCells(Vec2i size) {
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("a grid needs at least one cell");
    // Widened before multiplying, so that the product is not taken in int.
    return static_cast<std::size_t>(size.x) * size.y;
}

CellRect RectAround(std::span<const Cell> cells) {
    // Starts inside out, so that the first cell sets both corners; an empty list leaves it so,
    // with min above max.
    CellRect rect{Cell(std::numeric_limits<int>::max()), Cell(std::numeric_limits<int>::min())};
    for (const Cell& cell : cells) rect = {glm::min(rect.min, cell), glm::max(rect.max, cell)};
    return rect;
}

}  // namespace

GameGrid::GameGrid(std::span<const Areas> areas, Vec2i size, Cell offset)
    : m_Bounds{offset, offset + size - 1}, m_Cells(CountCells(size)), m_Walkability(m_Cells.size()) {
    if (areas.size() > kMaxAreaId) {
        throw std::invalid_argument(
            fmt::format("a level can have {} areas, not {}", kMaxAreaId, areas.size()));
    }
    int id = 0;
    for (const Areas& area : areas) {
        ++id;
        m_ExpansionDimensions.push_back(RectAround(area.expansions));
        AddCells(area.expansions, id, GameGridCell::PERM_EXPANSION);
        AddCells(area.paths, id, GameGridCell::PERM_PATH);
        AddCells(area.roads, id, GameGridCell::PERM_ROAD);
    }
}

void GameGrid::AddCells(std::span<const Cell> cells, int areaId, GameGridCell::Permission permission) {
    for (const Cell& cell : cells) {
        if (!IsInGrid(cell)) {
            throw std::invalid_argument(
                fmt::format("the cell ({}, {}) of area {} lies outside the grid", cell.x, cell.y, areaId));
        }
        // A road cell of area 5 becomes 3 | 5 << 3 = 43.
        SetBits(cell, BitsOf(cell) | permission | areaId << kAreaShift);
    }
}

bool GameGrid::IsBlock(Cell cell) const {
    const unsigned bits = BitsOf(cell);
    return (bits & kPermissionBits) == GameGridCell::PERM_NOT_A_CELL || (bits & kBusyBit) != 0;
}

bool GameGrid::IsBlock(Vec2 point) const {
    return IsBlock(Cell(RoundToInt(point.x), RoundToInt(point.y)));
}

void GameGrid::SetAreaID(Cell cell, int id) {
    // Permission and busy bit stay as they were; an id of 33 is cut to 1.
    SetBits(cell, (BitsOf(cell) & (kPermissionBits | kBusyBit)) | (id & kMaxAreaId) << kAreaShift);
}

void GameGrid::SetAreaUnlocked(int id, bool unlocked, bool notify) {
    if (!unlocked) {
        m_UnlockedAreas.fetch_and(~AreaBit(id), kOrder);
        return;
    }
    // Set before the signal is raised, so that listeners already find the area open.
    m_UnlockedAreas.fetch_or(AreaBit(id), kOrder);
    if (notify) evAreaUnlocked.Raise(id);
}

std::set<int> GameGrid::GetUnlockedAreas() const {
    std::set<int> ids;
    // Starts at 1 because id 0 means a cell without an area.
    for (int id = 1; id <= kMaxAreaId; ++id) {
        if (IsAreaUnlocked(id)) ids.insert(id);
    }
    return ids;
}

const CellRect& GameGrid::GetAreaDimensions(int id) const {
    if (id < 1 || id > std::ssize(m_ExpansionDimensions)) {
        throw std::out_of_range(fmt::format("the level has no area {}", id));
    }
    return m_ExpansionDimensions[id - 1];
}

}  // namespace quoffles
