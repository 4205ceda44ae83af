#include "engine/widgets/widget_group.h"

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
    const Rect area = (inherited.worldToScreen * GetNode().LocalToWorld()).Bounds(GetBox().LocalRect());
    inherited.clip = inherited.clip ? inherited.clip->Intersection(area) : area;
}

}  // namespace quoffles
