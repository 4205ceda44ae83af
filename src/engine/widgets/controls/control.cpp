/*
 * Turns the state of a control into a tint and a scale for the visuals on and below its node, and
 * counts the presses on which that state rests.
 */
#include "engine/widgets/controls/control.h"

#include "engine/widgets/canvas/display_list.h"
#include "engine/widgets/widget_group.h"

namespace quoffles {

bool Control::IsInteractable() const {
    return m_Interactable && WidgetGroup::AllowsInteraction(GetNode());
}

void Control::PassDown(Inherited& inherited) const {
    if (!IsInteractable()) {
        inherited.tint = inherited.tint * m_Look.lockedTint;
    } else if (IsPressed()) {
        inherited.tint = inherited.tint * m_Look.pressedTint;
        const Vec2 center = inherited.worldToScreen.Apply(GetBox().WorldRect().Center());
        const float scale = m_Look.pressedScale;
        // Scales about the centre of the box: with the centre at 200 and a scale of 0.95 the shift
        // is 10, and 200 * 0.95 + 10 is 200 again.
        inherited.flourish = inherited.flourish * Affine::From(center * (1 - scale), 0, Vec2(scale));
    }
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    ++m_Presses;
    m_PointerLeft = false;
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    // Presses are counted, so lifting one of two fingers leaves the control held. The floor at 0
    // absorbs a release without a press.
    m_Presses = glm::max(m_Presses - 1, 0);
}

}  // namespace quoffles
