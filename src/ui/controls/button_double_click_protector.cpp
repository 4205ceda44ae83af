#include "ui/controls/button_double_click_protector.h"

#include "engine/tasks/waits.h"

namespace quoffles {

void ButtonDoubleClickProtector::Wake() {
    m_Button = GetNode().Require<Button>();
    m_Button->evClicked.Connect(*this, [this] { OnClicked(); });
}

void ButtonDoubleClickProtector::OnClicked() {
    m_Button->SetInteractable(false);
    // Not a routine of the node's: the button must come back even if it is hidden meanwhile.
    StartTask(Guard());
}

Routine ButtonDoubleClickProtector::Guard() {
    co_await Seconds(delay);
    if (m_Button) m_Button->SetInteractable(true);
}

}  // namespace quoffles
