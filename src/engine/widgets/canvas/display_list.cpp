/*
 * Walks node trees, collects the visuals with all that they inherit, and then sorts and paints
 * them. Add takes the inherited values by copy at each node, so changes reach the nodes below but
 * not the siblings. Each item keeps its own copy, so it can be painted or hit-tested without
 * another walk up the tree.
 */
#include "engine/widgets/canvas/display_list.h"

#include <algorithm>

#include "engine/graphics/draw_list.h"
#include "engine/widgets/visual.h"

namespace quoffles {

Affine ShownVisual::ToScreen() const {
    return inherited.worldToScreen * visual->GetNode().LocalToWorld();
}

Rect ShownVisual::ScreenRect() const {
    const Rect bounds = ToScreen().Bounds(visual->GetBox().LocalRect());
    return inherited.clip ? bounds.Intersection(*inherited.clip) : bounds;
}

Color ShownVisual::FinalColor() const {
    return visual->GetColor() * inherited.tint;
}

// Tests the upright bounds, then the turned clips, then the point in the box's own space. The last
// step keeps the corners around a turned box from catching taps.
bool ShownVisual::CatchesPointer(Vec2 screenPoint) const {
    // The bounds also rule out a box that is scaled to nothing, which has no inverse transform.
    return visual->IsTapTarget() && inherited.blocksTaps && ScreenRect().Contains(screenPoint) &&
           inherited.clipEdges.Contains(screenPoint) &&
           visual->GetBox().LocalRect().Contains(ToScreen().Inverse().Apply(screenPoint));
}

void DisplayList::Add(const Node& node, Inherited inherited) {
    if (!node.IsActive()) return;
    bool hasWidgets = false;
    // All live widgets of the node pass down before its first visual is recorded, so the order of
    // the components does not decide which visuals are affected.
    node.ForEach<Widget>([&](const Widget& widget) {
        hasWidgets = true;
        if (widget.IsLive()) widget.PassDown(inherited);
    });
    if (hasWidgets) {
        node.ForEach<Visual>([&](Visual& visual) {
            if (!visual.IsLive()) return;
            const ShownVisual shown{&visual, inherited, static_cast<std::uint32_t>(m_Items.size())};
            // Not IsEmpty: a box without a size may still paint around itself.
            const Vec2 left = inherited.clip ? shown.ScreenRect().Size() : Vec2();
            // Without a clip `left` is zero and the visual stays. Only a negative width or height,
            // where bounds and clip do not meet, drops it.
            if (left.x >= 0 && left.y >= 0) m_Items.push_back(shown);
        });
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Add(node.Child(i), inherited);
}

std::span<const ShownVisual> DisplayList::Sorted() {
    std::ranges::sort(m_Items, {}, [](const ShownVisual& item) {
        // The sort is not stable by itself, so the sequence settles equal orders: parents come
        // before children, and earlier siblings before later ones.
        return std::pair(item.inherited.sortOrder, item.sequence);
    });
    return m_Items;
}

void DisplayList::Paint(DrawList& list) {
    for (const ShownVisual& item : Sorted()) {
        const Color color = item.FinalColor();
        if (color.a <= 0) continue;
        const DrawList::ClipScope clip(list, item.inherited.clip.value_or(list.Clip()));
        const DrawList::Mark mark = list.Here();
        Guarded([&] {
            // The flourish goes on after the transform to the screen, and only here.
            // CatchesPointer leaves it out, so a control that shrinks when pressed keeps its full
            // tap area.
            item.visual->Paint({list, item.inherited.flourish * item.ToScreen(), color, item.inherited.tint});
        });
        // Applies to what was drawn since the mark, so earlier items keep their pixels.
        list.CutAway(mark, item.inherited.clipEdges);
    }
}

}  // namespace quoffles
