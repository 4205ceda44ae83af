#pragma once

#include "engine/widgets/layout/layout.h"
#include "ui/kit/theme.h"

// The layouts behind the kit's containers. Dialogs reach them through the elements; these are for a view
// that changes a container after it is built.

namespace quoffles::ui {

/// Lines its children up from left to right, or from top to bottom, with a gap between them. Every child
/// gets its minimum first, then equal parts up to what it prefers, and flexible ones what is left. In a row,
/// children that share (see ShareWeight) divide the width among themselves by weight, whatever each holds.
class LineLayout final : public Layout {
public:
    explicit LineLayout(Axis axis, float gap = kGap) : m_Axis(axis), m_Gap(gap) {}

    Axis GetAxis() const { return m_Axis; }
    void SetAxis(Axis axis);
    float Gap() const { return m_Gap; }
    void SetGap(float gap) { SetAndInvalidate(m_Gap, gap); }

    SizeRange MeasureWidth() override;
    SizeRange MeasureHeight(float width) override;

private:
    struct Span {
        float start;
        float length;
    };
    using Ranges = std::vector<SizeRange>;

    void Arrange() override;

    Ranges Widths(const std::vector<Box*>& children) const;
    static Ranges Heights(const std::vector<Box*>& children, const std::vector<Span>& columns);
    SizeRange Total(Axis axis, const Ranges& ranges) const;
    std::vector<Span> Divide(Axis axis, const Ranges& ranges, float length) const;
    std::vector<Span> DivideAlong(const Ranges& ranges, float length) const;

    Axis m_Axis;
    float m_Gap;
};

/// Marks a child of a row that divides the row's width with its like.
class ShareWeight final : public Component {
public:
    explicit ShareWeight(float weight = 1) { SetWeight(weight); }
    float Weight() const { return m_Weight; }
    /// What is no positive number counts as 1.
    void SetWeight(float weight) { m_Weight = weight > 0 ? weight : 1; }

private:
    float m_Weight = 1;
};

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
    /// The layout above has turned.
    void Refresh() { InvalidateLayout(); }

private:
    SizeRange Along(Axis axis) const;
};

}  // namespace quoffles::ui
