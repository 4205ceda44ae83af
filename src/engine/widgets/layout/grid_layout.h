#pragma once

#include "engine/widgets/layout/layout.h"

namespace quoffles {

/// Puts its children into cells of one size, from the top left. The cells are aligned as one block.
class GridLayout : public Layout {
public:
    explicit GridLayout(Vec2 cellSize = {100, 100}, Vec2 spacing = {})
        : m_CellSize(cellSize), m_Spacing(spacing) {}

    void SetCellSize(Vec2 size) { SetAndInvalidate(m_CellSize, size); }

    Vec2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vec2 spacing) { SetAndInvalidate(m_Spacing, spacing); }

    /// The cells fill rows, or with kVertical columns, of `length` cells each. A new grid has rows of
    /// length 0, which means as many as fit the width. Throws for a negative length or columns of none.
    void SetLines(Axis axis, int length);
    Axis LineAxis() const { return m_LineAxis; }
    int LineLength() const { return m_LineLength; }

    SizeRange MeasureWidth() override;
    SizeRange MeasureHeight(float width) override;

private:
    void Arrange() override;

    /// The columns and rows that `count` children take up.
    Vec2i Shape(std::size_t count, float width) const;
    /// With the padding.
    Vec2 SizeOf(Vec2i shape) const;

    Vec2 m_CellSize;
    Vec2 m_Spacing;
    Axis m_LineAxis = kHorizontal;
    int m_LineLength = 0;
};

}  // namespace quoffles
