#pragma once

#include "engine/base/color.h"
#include "engine/input/pointer.h"
#include "engine/widgets/widget.h"

namespace quoffles {

/// How a control shows its state. It affects the picture of the whole node, and nothing else.
struct ControlLook {
    Color pressedTint{0.86f, 0.86f, 0.86f};
    float pressedScale = 0.95f;
    /// Opaque, or the outline of a caption would show through its letters.
    Color lockedTint{0.66f, 0.66f, 0.66f};

    /// For a backdrop that closes a dialog, or a control that shows its state by other means.
    static constexpr ControlLook Unchanging() { return {Color::White(), 1, Color::White()}; }
};

/// The base of widgets that the player operates. It is reached through the tap targets on and below its
/// node. An override of a pointer event must call the base class's.
class Control : public Widget, public PressHandler, public HoverHandler {
public:
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    /// The control's own flag.
    bool IsInteractableSelf() const { return m_Interactable; }
    /// That flag, and those of the groups above.
    bool IsInteractable() const;
    /// Live and interactable.
    bool IsUsable() const { return IsLive() && IsInteractable(); }

    /// Held down by a pointer that is still over it.
    bool IsPressed() const { return m_Presses > 0 && !m_PointerLeft && IsUsable(); }

    void SetLook(const ControlLook& look) { m_Look = look; }

    void PassDown(Inherited& inherited) const override;

protected:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& /*event*/) override { m_PointerLeft = false; }
    void OnPointerExit(const PointerEvent& /*event*/) override { m_PointerLeft = true; }

private:
    ControlLook m_Look;
    int m_Presses = 0;
    bool m_PointerLeft = false;
    bool m_Interactable = true;
};

}  // namespace quoffles
