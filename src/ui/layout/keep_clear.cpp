#include "ui/layout/keep_clear.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas/world_canvas.h"

namespace quoffles {

std::vector<Rect> KeepClear::ScreenRects() {
    std::vector<Rect> rects;
    for (const KeepClear* marked : Live()) {
        const Node& node = marked->GetNode();
        const Box* box = node.Get<Box>();
        if (!box) continue;
        const Affine toScreen = WidgetToScreen(node);
        const Rect local = box->LocalRect();
        const Vec2 a = toScreen.Apply(local.min), b = toScreen.Apply(local.max);
        rects.push_back({glm::min(a, b), glm::max(a, b)});
    }
    return rects;
}

void KeepClear::OnEnable() {
    if (std::ranges::find(Live(), this) == Live().end()) Live().push_back(this);
}

void KeepClear::OnDisable() {
    std::erase(Live(), this);
}

std::vector<const KeepClear*>& KeepClear::Live() {
    static std::vector<const KeepClear*> live;
    return live;
}

}  // namespace quoffles
