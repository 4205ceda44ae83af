#pragma once

#include "engine/base/geometry.h"

namespace quoffles {

/// A square of the board. On the screen x runs to the lower right and y to the lower left.
using Cell = Vec2i;

/// A rectangle of cells with both corners inside. It is empty when `max` lies before `min`.
struct CellRect {
    Cell min;
    Cell max;

    /// The cells under something whose front corner, that of the greatest x and y, is `position`.
    static CellRect Footprint(Cell position, Vec2i size) { return {position - size + 1, position}; }

    bool Contains(Cell cell) const {
        return cell.x >= min.x && cell.x <= max.x && cell.y >= min.y && cell.y <= max.y;
    }
    CellRect Intersection(const CellRect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }

    bool operator==(const CellRect&) const = default;
};

}  // namespace quoffles
