/*
 * Ties the panel's visibility to the motion of its card. A close request passes through Hide,
 * which waits for a card at rest, while ForceHide interrupts any motion.
 */
#include "ui/panels/swipe_panel.h"

#include "engine/widgets/controls/button.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/panels/swipe_gnd.h"

namespace quoffles {

void SwipePanel::SetGround(SwipeGnd& ground) {
    m_Gnd = ground;
}

void SwipePanel::SetCloseButton(Button& button) {
    m_CloseBt = button;
}

void SwipePanel::FindParts() {
    if (!m_Gnd) m_Gnd = GetNode().FindInChildren<SwipeGnd>(Search::All);
    if (!m_CloseBt) m_CloseBt = GetNode().FindInChildren<Button>(Search::All);
}

void SwipePanel::Show() {
    if (IsVisible()) return;
    FindParts();
    if (m_Gnd) m_Gnd->Show();
    Panel::Show();
}

void SwipePanel::Hide() {
    if (!m_Gnd || m_Gnd->MoveReady()) ForceHide();
}

void SwipePanel::ForceHide() {
    IDismissible* dismissible = GetNode().FindInChildren<IDismissible>();
    if (m_Gnd) m_Gnd->Hide();
    Panel::Hide();
    // Comes last: should this lead back into SwipePanelDialog::DialogHide, the panel is no longer
    // visible and is not sent away twice.
    if (dismissible) dismissible->Dismiss();
}

void SwipePanel::DisableControls(bool disabled) {
    FindParts();
    if (m_Gnd) m_Gnd->SetDraggingEnabled(!disabled);
    if (m_CloseBt) m_CloseBt->SetInteractable(!disabled);
}

}  // namespace quoffles
