#pragma once

#include <vector>

#include "engine/widgets/widget.h"

namespace quoffles {

/// The base of widgets that place and size the boxes of their node's children, at most one to a node.
/// Children that are switched off, have no box or ignore layout are left out.
class Layout : public Widget {
public:
    /// The node's layout if it is enabled, else null.
    static Layout* Of(const Node& node);

    const Padding& GetPadding() const { return m_Padding; }
    void SetPadding(const Padding& padding) { SetAndInvalidate(m_Padding, padding); }

    void SetAlignment(Vec2 spot) { SetAndInvalidate(m_Alignment, spot); }

protected:
    /// Calls PlaceChild for each of the children, to suit the box's present size.
    virtual void Arrange() = 0;

    void OnChildrenChanged() override { InvalidateLayout(); }

    /// The boxes to place, in order.
    std::vector<Box*> Children() const;
    /// The offset from the left or top edge at which something starts that leaves `spare` room.
    float AlignedStart(Axis axis, float spare) const;
    /// `offset` runs right and down, from the top left corner of this box to that of the child.
    void PlaceChild(Box& child, Vec2 offset, Vec2 size) const;

private:
    friend class LayoutSystem;

    Padding m_Padding;
    Vec2 m_Alignment = Spot::kCenter;
};

}  // namespace quoffles
