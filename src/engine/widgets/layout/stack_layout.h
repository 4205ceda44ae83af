#pragma once

#include "engine/widgets/layout/layout.h"

namespace quoffles {

/// Lines its children up from left to right, or from top to bottom. Along the line every child gets its
/// minimum first, then equal parts up to what it prefers, and flexible ones what is left. Across the line a
/// child gets its preferred size as far as there is room, and all the room if it is flexible. In a row,
/// children that share (see ShareWeight) divide the width among themselves by weight, whatever each holds.
class StackLayout : public Layout {
public:
    explicit StackLayout(Axis axis, float spacing = 0) : m_Axis(axis), m_Spacing(spacing) {}

    Axis GetAxis() const { return m_Axis; }
    /// The children measure again too: what some ask for depends on the way the line runs.
    void SetAxis(Axis axis);

    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { SetAndInvalidate(m_Spacing, spacing); }

    /// Every child then gets all the room across the line.
    void SetFillsAcross(bool fills) { SetAndInvalidate(m_FillsAcross, fills); }

    SizeRange MeasureWidth() override;
    SizeRange MeasureHeight(float width) override;

private:
    /// A child's place along one axis.
    struct Span {
        float start;
        float length;
    };
    using Ranges = std::vector<SizeRange>;

    void Arrange() override;

    Ranges Widths(const std::vector<Box*>& children) const;
    static Ranges Heights(const std::vector<Box*>& children, const std::vector<Span>& columns);
    SizeRange Total(Axis axis, const Ranges& ranges) const;
    std::vector<Span> Share(Axis axis, const Ranges& ranges, float length) const;
    std::vector<Span> ShareAlong(const Ranges& ranges, float length) const;

    Axis m_Axis;
    float m_Spacing;
    bool m_FillsAcross = false;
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

class RowLayout final : public StackLayout {
public:
    explicit RowLayout(float spacing = 0) : StackLayout(kHorizontal, spacing) {}
};

class ColumnLayout final : public StackLayout {
public:
    explicit ColumnLayout(float spacing = 0) : StackLayout(kVertical, spacing) {}
};

}  // namespace quoffles
