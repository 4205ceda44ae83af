#include "ui/panels/panel.h"

#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "engine/widgets/visual.h"

namespace quoffles {
namespace {

struct ActivePanelSlot {
    Handle<Panel> panel;
};

}  // namespace

Handle<Panel> Panel::ActivePanel() {
    return Service<ActivePanelSlot>().panel;
}

void Panel::HideCurrent() {
    if (const Handle<Panel> active = ActivePanel()) active->Hide();
}

void Panel::SetBackground(Visual& background) {
    m_Background = background;
    m_BackgroundSought = true;
}

void Panel::Show() {
    if (m_IsVisible) return;
    m_Lock = BoardLock(GetNode().Name());
    m_Deactivation.Cancel();
    m_Hiding = false;
    Service<ActivePanelSlot>().panel = *this;
    GetNode().SetActive(true);
    if (!std::exchange(m_BackgroundSought, true)) m_Background = GetNode().Get<Visual>();
    if (m_Background) m_Background->SetTapTarget(true);
    m_IsVisible = true;
}

void Panel::Hide() {
    if (!m_IsVisible) return;
    m_Lock.Release();
    m_Hiding = true;
    if (Handle<Panel>& active = Service<ActivePanelSlot>().panel; active == this) active = nullptr;
    if (m_Background) m_Background->SetTapTarget(false);
    m_IsVisible = false;
    if (GetNode().IsActive()) {
        m_Deactivation = StartRoutine(DeactivateLater());
    } else {
        m_Hiding = false;  // Something else has switched it off already.
    }
}

Routine Panel::DeactivateLater() {
    co_await Seconds(kHideSeconds);
    // Shown again within the second, it stays, whichever panel has been shown since.
    m_Hiding = false;
    if (!m_IsVisible) GetNode().SetActive(false);
}

void Panel::OnDisable() {
    // Switched off before its second was over: the routine has stopped with it.
    if (!m_IsVisible) m_Hiding = false;
}

void Panel::OnDestroy() {
    m_Lock.Release();
    m_IsVisible = false;
}

void Panel::DestroyAllChild(Node& node) {
    for (Node* child : node.Children()) DestroyAllChild(*child);
    if (&node != &GetNode()) node.Destroy();
}

}  // namespace quoffles
