#pragma once

#include <functional>
#include <iterator>

#include "engine/base/geometry.h"

namespace quoffles {

/// The smallest upright rectangle around some points; `position` gives an item's. Zero for no points.
template <class Items, class Position = std::identity>
Rect BoundsOf(const Items& items, Position position = {}) {
    if (std::empty(items)) return {};
    const Vec2 first = std::invoke(position, *std::begin(items));
    Rect bounds{first, first};
    for (const auto& item : items) {
        const Vec2 point = std::invoke(position, item);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

}  // namespace quoffles
