#pragma once

#include <optional>

#include "core/level/cell.h"

namespace quoffles {

class Board;

/// The first anchor at or around `start` whose footprint of `size` lies in the grid, in unlocked areas and
/// on no object: `start` itself, then rings 1 to depth - 1 around it. None when nothing fits or `depth` is
/// not positive. The footprint reaches size - 1 cells toward smaller x and y from the anchor.
std::optional<Cell> FindFreePlace(const Board& board, Cell start, Vec2i size, int depth);

}  // namespace quoffles
