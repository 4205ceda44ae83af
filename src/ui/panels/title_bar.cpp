/*
 * Passes a close request up to the swipe panel, which is looked up on first use and again whenever
 * the handle is empty.
 */
#include "ui/panels/title_bar.h"

#include "engine/text/label.h"
#include "sdk/lang/localized_widgets.h"
#include "ui/panels/swipe_panel.h"

namespace quoffles {

SwipePanel* TitleBar::Panel() {
    if (!m_Panel) m_Panel = GetNode().FindInParents<SwipePanel>();
    return m_Panel.Get();
}

void TitleBar::Close() {
    // Without a swipe panel above, closing does nothing.
    if (SwipePanel* panel = Panel()) panel->Hide();
}

void TitleBar::UpdateTitle(std::string_view title) {
    if (auto* localized = GetNode().FindInChildren<LocalizedTextLabel>(Search::All))
        localized->SetEnabled(false);
    if (auto* label = GetNode().FindInChildren<Label>(Search::All)) label->SetText(std::string(title));
}

}  // namespace quoffles
