/*
 * Searches for a cell where an object of a given size can stand, testing the start first and then
 * going outward ring by ring. The first anchor whose whole footprint is in the grid, unlocked and
 * unoccupied wins.
 */
#include "play/camera/free_place.h"

#include <array>

#include "board/grid/board.h"

namespace quoffles {
namespace {

bool Fits(const Board& board, Cell anchor, Vec2i size) {
    const GameGrid& grid = board.Grid();
    // The anchor is the footprint's largest corner: anchor (5, 5) with size (2, 3) covers x 4 to 5
    // and y 3 to 5. IsInGrid comes first, so the other tests see only cells of the grid.
    for (int y = anchor.y - size.y + 1; y <= anchor.y; ++y) {
        for (int x = anchor.x - size.x + 1; x <= anchor.x; ++x) {
            const Cell cell{x, y};
            if (!grid.IsInGrid(cell) || !grid.IsAreaUnlocked(cell) || board.CellOccupiedByObject(cell)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

std::optional<Cell> FindFreePlace(const Board& board, Cell start, Vec2i size, int depth) {
    if (depth <= 0) return std::nullopt;
    if (Fits(board, start, size)) return start;
    // Each ring begins at its corner (-i, +i) and walks its four sides, testing after each step.
    static constexpr std::array<Cell, 4> kSides{Cell{1, 0}, Cell{0, -1}, Cell{-1, 0}, Cell{0, 1}};
    // Depth 1 tests the start alone, depth 3 adds the rings for i = 1 and i = 2.
    for (int i = 1; i < depth; ++i) {
        Cell c = start + Cell{-i, i};
        for (const Cell& side : kSides) {
            for (int step = 0; step < 2 * i + 1; ++step) {
                c += side;
                if (Fits(board, c, size)) return c;
            }
        }
    }
    return std::nullopt;
}

}  // namespace quoffles
