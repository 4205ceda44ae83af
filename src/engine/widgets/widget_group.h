#pragma once

#include "engine/widgets/widget.h"

namespace quoffles {

/// Fades, locks or lets taps through everything on and below its node. Nested groups add up.
class WidgetGroup final : public Widget {
public:
    float Opacity() const { return m_Opacity; }
    /// From 0 to 1. A group that cannot be seen still blocks taps until told otherwise.
    void SetOpacity(float opacity) { m_Opacity = glm::clamp(opacity, 0.0f, 1.0f); }

    /// When false, the controls below look and act as if each were not interactable.
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    /// When false, pointers reach whatever lies behind.
    bool BlocksTaps() const { return m_BlocksTaps; }
    void SetBlocksTaps(bool blocks) { m_BlocksTaps = blocks; }

    /// Whether no enabled group on or above `node` forbids interaction.
    static bool AllowsInteraction(const Node& node);

    void PassDown(Inherited& inherited) const override;

private:
    float m_Opacity = 1;
    bool m_Interactable = true;
    bool m_BlocksTaps = true;
};

/// What lies below its node is neither drawn nor tapped outside the box, also when the box is turned.
class ClipArea final : public Widget {
public:
    void PassDown(Inherited& inherited) const override;
};

}  // namespace quoffles
