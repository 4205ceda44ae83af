#include "ui/lists/list_grid.h"

#include <algorithm>
#include <cmath>

namespace quoffles {

int ListGrid::Lines(int count) const {
    const int per = std::max(perLine, 1);
    return count <= 0 ? 0 : (count + per - 1) / per;
}

float ListGrid::ContentLength(int count) const {
    const float gap = spacing[axis];
    const float length = leading + static_cast<float>(Lines(count)) * Step();
    return gap < 0 ? length - gap : length;
}

int ListGrid::FirstLine(float scrolled) const {
    const float step = Step();
    // Lines that do not advance all start together.
    if (!(step > 0)) return 0;
    const float first = std::floor((scrolled - leading + spacing[axis]) / step);
    // Far outside the range of an int, as a broken position may be, the cast itself would be undefined.
    return first > 0 ? static_cast<int>(std::min(first, 1e9f)) : 0;
}

float ListGrid::ScrollDistanceTo(int index) const {
    const int whole = index / std::max(perLine, 1);
    const auto line = static_cast<float>(whole);
    return leading + (line - 0.5f) * cell[axis] + (line - 1.5f) * spacing[axis];
}

Vec2 ListGrid::ElementSpot() const {
    return axis == kHorizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1);
}

Vec2 ListGrid::SlotPosition(int line, int slot) const {
    const Axis across = Across(axis);
    // From the middle of the lines, toward the end where they begin: upward, or leftward.
    const float middle = static_cast<float>(std::max(perLine, 1) - 1) / 2;
    const float fromMiddle = (static_cast<float>(slot) - middle) * (cell[across] + spacing[across]);
    Vec2 position;
    position[axis] = AnchoredAlong(-LineStart(line));
    position[across] = axis == kHorizontal ? -fromMiddle : fromMiddle;
    return position;
}

}  // namespace quoffles
