/*
 * Measures and places children for a grid of equal cells and for stacked layers, and gives a
 * spacer its stretch. Widths are settled before heights, because a child's height depends on the
 * width it gets. The grid's MeasureHeight and Arrange derive columns, rows and cell height in the
 * same way, and must go on doing so, or the grid would be given a height that does not match its
 * rows.
 */
#include "ui/kit/layouts.h"

#include <algorithm>
#include <cmath>

namespace quoffles::ui {
// ---- CellGrid

float CellGrid::CellWidth(float width, int columns) const {
    // With a width of 360, padding of 10 on both sides, a gap of 20 and 3 columns, 360 - 20 - 40
    // leaves 300, so a cell is 100 wide. Where padding and gaps exceed the width, the result is 0
    // and not negative.
    const float room = width - GetPadding().Sum(kHorizontal) - m_Gap * static_cast<float>(columns - 1);
    return std::max(room / static_cast<float>(columns), 0.0f);
}

int CellGrid::ColumnsAt(float width) {
    const std::vector<Box*> children = Children();
    float widest = 0;
    for (Box* child : children) widest = std::max(widest, child->MeasureWidth().min);
    // Starts from the most columns allowed, at least 1 so that an empty grid does not divide by
    // zero. If the widest minimum is 120 in a width of 360, with padding of 20 in all and gaps of
    // 20, 3 columns give 100 and fail, while 2 give 160 and fit. A single column is accepted even
    // when it is too narrow.
    int columns = std::clamp(static_cast<int>(children.size()), 1, m_Columns);
    // The hundredth forgives rounding in a width that was measured for that many cells.
    while (columns > 1 && CellWidth(width, columns) + 0.01f < widest) --columns;
    return columns;
}

float CellGrid::CellHeight(const std::vector<Box*>& children, float cellWidth) const {
    float height = 0;
    // The tallest child sets the height of all rows, not just of its own.
    for (Box* child : children) height = std::max(height, child->MeasureHeight(cellWidth).preferred);
    return height;
}

SizeRange CellGrid::MeasureWidth() {
    const std::vector<Box*> children = Children();
    float min = 0;
    float preferred = 0;
    for (Box* child : children) {
        const SizeRange range = child->MeasureWidth();
        min = std::max(min, range.min);
        preferred = std::max(preferred, range.preferred);
    }
    const int columns = std::clamp(static_cast<int>(children.size()), 1, m_Columns);
    const float padding = GetPadding().Sum(kHorizontal);
    // The minimum is that of a single column, since ColumnsAt can go down to one. The preferred
    // width has room for all columns at the widest child's preference: 3 of 100 with gaps of 20
    // and padding of 20 make 360.
    return {min + padding,
            preferred * static_cast<float>(columns) + m_Gap * static_cast<float>(columns - 1) + padding, 1};
}

SizeRange CellGrid::MeasureHeight(float width) {
    const std::vector<Box*> children = Children();
    const float padding = GetPadding().Sum(kVertical);
    // Without children there would be 0 rows and so -1 gaps, which would take a gap off the
    // padding.
    if (children.empty()) return {padding, padding};
    const int columns = ColumnsAt(width);
    // Rounds up, so a part-filled last row counts: 7 children in 3 columns make (7 + 2) / 3 = 3
    // rows.
    const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
    const float height = CellHeight(children, CellWidth(width, columns)) * static_cast<float>(rows) +
                         m_Gap * static_cast<float>(rows - 1) + padding;
    return {height, height};
}

void CellGrid::Arrange() {
    const std::vector<Box*> children = Children();
    if (children.empty()) return;
    const float width = GetBox().Width();
    const int columns = ColumnsAt(width);
    const Vec2 cell{CellWidth(width, columns), CellHeight(children, CellWidth(width, columns))};
    const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
    const float used = cell.y * static_cast<float>(rows) + m_Gap * static_cast<float>(rows - 1);
    // Spare height is what the alignment shares out. When the rows need more than there is, it
    // counts as 0, so they run over at the end and are not pushed up past the start.
    const float top =
        AlignedStart(kVertical, std::max(GetBox().Height() - GetPadding().Sum(kVertical) - used, 0.0f));
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Index 4 in 3 columns is column 1 of row 1. With cells 100 wide, a gap of 20 and a left
        // padding of 10, it begins at 10 + 120 = 130.
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const Vec2 offset{GetPadding().left + static_cast<float>(column) * (cell.x + m_Gap),
                          top + static_cast<float>(row) * (cell.y + m_Gap)};
        PlaceChild(*children[i], offset, cell);
    }
}

// ---- LayersLayout

SizeRange LayersLayout::MeasureWidth() {
    SizeRange most;
    for (Box* child : Children()) {
        const SizeRange range = child->MeasureWidth();
        // The three figures are compared separately, so the minimum may come from one child and
        // the preferred width from another.
        most = {std::max(most.min, range.min), std::max(most.preferred, range.preferred),
                std::max(most.flexible, range.flexible)};
    }
    const float padding = GetPadding().Sum(kHorizontal);
    return {most.min + padding, most.preferred + padding, most.flexible};
}

SizeRange LayersLayout::MeasureHeight(float width) {
    SizeRange most;
    // Children are measured at the width inside the padding, the same that Arrange gives them.
    const float inner = width - GetPadding().Sum(kHorizontal);
    for (Box* child : Children()) {
        const SizeRange range = child->MeasureHeight(inner);
        most = {std::max(most.min, range.min), std::max(most.preferred, range.preferred),
                std::max(most.flexible, range.flexible)};
    }
    const float padding = GetPadding().Sum(kVertical);
    return {most.min + padding, most.preferred + padding, most.flexible};
}

void LayersLayout::Arrange() {
    const Padding& padding = GetPadding();
    const Vec2 size =
        glm::max(GetBox().Size() - Vec2(padding.Sum(kHorizontal), padding.Sum(kVertical)), Vec2(0));
    for (Box* child : Children()) PlaceChild(*child, {padding.left, padding.top}, size);
}

// ---- SpacerWidget

SizeRange SpacerWidget::Along(Axis axis) const {
    // The parent is looked up at each measuring, so a spacer moved to another container adapts. In
    // a horizontal StackLayout it stretches in width and not in height; without a parent, or in
    // another kind of layout, it stretches in neither.
    const Node* parent = GetNode().Parent();
    const auto* line = parent ? dynamic_cast<const StackLayout*>(Layout::Of(*parent)) : nullptr;
    return {.flexible = line && line->GetAxis() == axis ? 1.0f : 0.0f};
}

}  // namespace quoffles::ui
