#include "engine/widgets/widget_group.h"

#include <array>
#include <cmath>

#include "engine/widgets/canvas/display_list.h"

namespace quoffles {

bool WidgetGroup::AllowsInteraction(const Node& node) {
    const auto* group = node.Get<WidgetGroup>();
    if (group && group->IsEnabled() && !group->m_Interactable) return false;
    return !node.Parent() || AllowsInteraction(*node.Parent());
}

void WidgetGroup::PassDown(Inherited& inherited) const {
    inherited.tint.a *= m_Opacity;
    inherited.blocksTaps &= m_BlocksTaps;
}

void ClipArea::PassDown(Inherited& inherited) const {
    const Affine toScreen = inherited.worldToScreen * GetNode().LocalToWorld();
    const Rect local = GetBox().LocalRect();
    const Rect area = toScreen.Bounds(local);
    inherited.clip = inherited.clip ? inherited.clip->Intersection(area) : area;

    // Upright, or turned by quarters, the bounds are the box itself.
    constexpr float kStraight = 1e-4f;
    const bool isStraight =
        (std::abs(toScreen.xAxis.y) < kStraight && std::abs(toScreen.yAxis.x) < kStraight) ||
        (std::abs(toScreen.xAxis.x) < kStraight && std::abs(toScreen.yAxis.y) < kStraight);
    if (isStraight) return;
    const std::array corners{toScreen.Apply(local.min), toScreen.Apply({local.max.x, local.min.y}),
                             toScreen.Apply(local.max), toScreen.Apply({local.min.x, local.max.y})};
    // With more turned clips than it can take, the list keeps to the bounds of the last ones.
    inherited.clipEdges.AddQuad(corners);
}

}  // namespace quoffles
