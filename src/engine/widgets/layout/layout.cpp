/*
 * Gathers the boxes that a layout has to place and turns its results into anchored frames. A
 * concrete layout's Arrange takes Children(), finds where things start with AlignedStart and hands
 * each box to PlaceChild.
 */
#include "engine/widgets/layout/layout.h"

namespace quoffles {

Layout* Layout::Of(const Node& node) {
    Layout* enabled = nullptr;
    node.ForEach<Layout>([&](Layout& layout) {
        if (layout.IsEnabled()) enabled = &layout;
    });
    return enabled;
}

std::vector<Box*> Layout::Children() const {
    const Node& node = GetNode();
    std::vector<Box*> boxes;
    boxes.reserve(node.ChildCount());
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.Child(i);
        Box* box = child.IsActiveSelf() ? child.Get<Box>() : nullptr;
        if (box && !box->IgnoresLayout()) boxes.push_back(box);
    }
    return boxes;
}

float Layout::AlignedStart(Axis axis, float spare) const {
    // Alignment counts up from the bottom but offsets run down, hence 1 - y: an alignment of y = 1
    // puts all the spare room below.
    return m_Padding.Leading(axis) + spare * (axis == kHorizontal ? m_Alignment.x : 1 - m_Alignment.y);
}

void Layout::PlaceChild(Box& child, Vec2 offset, Vec2 size) const {
    // An earlier child may have moved this one away on hearing of its own new size.
    if (child.GetNode().Parent() != &GetNode()) return;
    const Vec2 pivot = child.Pivot();
    // The position is that of the pivot, with y pointing up: size 100 x 40 at offset (10, 20) with
    // a central pivot gives (60, -40).
    child.Apply({.anchorMin = Spot::kTopLeft, .anchorMax = Spot::kTopLeft, .pivot = pivot, .sizeDelta = size},
                {offset.x + size.x * pivot.x, -offset.y - size.y * (1 - pivot.y)});
}

}  // namespace quoffles
