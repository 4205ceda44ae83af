#pragma once

#include "engine/widgets/layout/layout.h"
#include "engine/widgets/layout/stack_layout.h"
#include "ui/kit/theme.h"

// The layouts behind the kit's containers, beside the engine's StackLayout that lines up rows and columns.
// Dialogs reach them through the elements; these are for a view that changes a container after it is built.

namespace quoffles::ui {

/// Equal cells over the whole width, filled row by row. It takes fewer columns where the widest child's
/// minimum would not fit, and never more columns than it has children.
class CellGrid final : public Layout {
public:
    explicit CellGrid(int columns, float gap = kGap) : m_Columns(std::max(columns, 1)), m_Gap(gap) {}

    int Columns() const { return m_Columns; }
    void SetColumns(int columns) { SetAndInvalidate(m_Columns, std::max(columns, 1)); }
    float Gap() const { return m_Gap; }
    void SetGap(float gap) { SetAndInvalidate(m_Gap, gap); }

    /// The columns that there are room for at `width`.
    int ColumnsAt(float width);

    SizeRange MeasureWidth() override;
    SizeRange MeasureHeight(float width) override;

private:
    void Arrange() override;
    float CellWidth(float width, int columns) const;
    float CellHeight(const std::vector<Box*>& children, float cellWidth) const;

    int m_Columns;
    float m_Gap;
};

/// Gives every child all of the box, each in front of the one before.
class LayersLayout final : public Layout {
public:
    SizeRange MeasureWidth() override;
    SizeRange MeasureHeight(float width) override;

private:
    void Arrange() override;
};

/// Asks for all the room that is left along the line of the layout around it, and none across.
class SpacerWidget final : public Widget {
public:
    SizeRange MeasureWidth() override { return Along(kHorizontal); }
    SizeRange MeasureHeight(float /*width*/) override { return Along(kVertical); }

private:
    SizeRange Along(Axis axis) const;
};

}  // namespace quoffles::ui
