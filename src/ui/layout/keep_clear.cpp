/*
 * Keeps a list of the enabled markers and works out which screen rectangles they cover. Areas
 * measures anew on each call, so a widget that has moved is reported where it stands then.
 */
#include "ui/layout/keep_clear.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas/world_canvas.h"

namespace quoffles {

std::vector<KeepClear::Area> KeepClear::Areas() {
    std::vector<Area> areas;
    for (const KeepClear* marked : Live()) {
        const Node& node = marked->GetNode();
        const Box* box = node.Get<Box>();
        if (!box) continue;
        const Affine toScreen = WidgetToScreen(node);
        const Rect local = box->LocalRect();
        const Vec2 a = toScreen.Apply(local.min), b = toScreen.Apply(local.max);
        // The transform may flip an axis, so the corners are sorted: x of 300 and 100 becomes 100
        // to 300.
        const Rect rect{glm::min(a, b), glm::max(a, b)};
        // One that is shrunk to nothing, as a panel that has gone, is in nobody's way.
        if (rect.Size().x <= 0 || rect.Size().y <= 0) continue;
        areas.push_back({rect, marked->m_Way, &node});
    }
    return areas;
}

void KeepClear::OnEnable() {
    if (std::ranges::find(Live(), this) == Live().end()) Live().push_back(this);
}

void KeepClear::OnDisable() {
    // Erasing a marker that is not listed does nothing, so OnDestroy can repeat this after a
    // disable.
    std::erase(Live(), this);
}

std::vector<const KeepClear*>& KeepClear::Live() {
    static std::vector<const KeepClear*> live;
    return live;
}

}  // namespace quoffles
