#pragma once

#include "ui/panels/panel.h"

namespace quoffles {

class Button;
class SwipeGnd;

/// A panel whose card springs up when shown, can be dragged down to close, and springs away when hidden.
/// Hiding it also dismisses the dialog inside it.
class SwipePanel : public Panel {
public:
    /// When they are not set, the first of each below the panel is taken when it is first shown.
    void SetGround(SwipeGnd& ground);
    void SetCloseButton(Button& button);

    /// Springs the card up. Nothing happens while the panel is shown already.
    void Show() override;
    /// What close buttons call. Ignored while the card moves; once it is at rest, as ForceHide.
    void Hide() override;
    /// Sends the card away whatever it is doing, hides the panel and dismisses the dialog inside it.
    void ForceHide();

    /// While true, the card cannot be dragged and the close button cannot be pressed.
    void DisableControls(bool disabled);

    SwipeGnd* Ground() const { return m_Gnd.Get(); }

private:
    void FindParts();

    Handle<SwipeGnd> m_Gnd;
    Handle<Button> m_CloseBt;
};

}  // namespace quoffles
