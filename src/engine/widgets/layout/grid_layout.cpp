#include "engine/widgets/layout/grid_layout.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace quoffles {

void GridLayout::SetLines(Axis axis, int length) {
    if (length < (axis == kHorizontal ? 0 : 1)) {
        throw std::invalid_argument(fmt::format("A grid cannot have lines of {} cells", length));
    }
    SetAndInvalidate(m_LineAxis, axis);
    SetAndInvalidate(m_LineLength, length);
}

SizeRange GridLayout::MeasureWidth() {
    const std::size_t count = Children().size();
    return {SizeOf(Shape(count, 0)).x, SizeOf(Shape(count, std::numeric_limits<float>::infinity())).x};
}

SizeRange GridLayout::MeasureHeight(float width) {
    const float height = SizeOf(Shape(Children().size(), width)).y;
    return {height, height};
}

void GridLayout::Arrange() {
    const std::vector<Box*> children = Children();
    const Vec2i shape = Shape(children.size(), GetBox().Width());
    const Vec2 spare = glm::max(GetBox().Size() - SizeOf(shape), Vec2(0));
    const Vec2 start{AlignedStart(kHorizontal, spare.x), AlignedStart(kVertical, spare.y)};

    const Axis line = m_LineAxis;
    Vec2i cell;
    for (Box* child : children) {
        PlaceChild(*child, start + Vec2(cell) * (m_CellSize + m_Spacing), m_CellSize);
        if (++cell[line] < shape[line]) continue;
        cell[line] = 0;
        ++cell[Across(line)];
    }
}

Vec2i GridLayout::Shape(std::size_t count, float width) const {
    const int cells = static_cast<int>(count);
    if (cells == 0) return {};
    int length = std::min(m_LineLength, cells);
    if (length == 0) {
        // The hundredth forgives rounding in a width that was measured for a whole number of cells.
        const float room = width - GetPadding().Sum(kHorizontal) + m_Spacing.x + 0.01f;
        const float fitting = room / (m_CellSize.x + m_Spacing.x);
        length = fitting >= 1 ? static_cast<int>(std::min(fitting, static_cast<float>(cells))) : 1;
    }
    Vec2i shape{(cells + length - 1) / length};
    shape[m_LineAxis] = length;
    return shape;
}

Vec2 GridLayout::SizeOf(Vec2i shape) const {
    const Vec2 gaps = glm::max(shape - 1, 0);
    return Vec2(shape) * m_CellSize + gaps * m_Spacing +
           Vec2(GetPadding().Sum(kHorizontal), GetPadding().Sum(kVertical));
}

}  // namespace quoffles
