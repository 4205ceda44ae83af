#include "engine/widgets/controls/toggle.h"

#include <algorithm>

namespace quoffles {

void Toggle::SetMark(Handle<Node> mark) {
    m_Mark = std::move(mark);
    Store(m_On);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (m_Group) {
        std::erase_if(m_Group->m_Members,
                      [this](const Handle<Toggle>& member) { return member.Get() == this; });
    }
    m_Group = group;
    if (!group) return;
    std::erase_if(group->m_Members, [](const Handle<Toggle>& member) { return !member; });
    group->m_Members.emplace_back(this);
    if (m_On) group->SwitchOffAllBut(this, Notify::Yes);
}

void Toggle::OnClick(const PointerEvent& /*event*/) {
    if (IsUsable()) SetOn(!m_On);
}

void Toggle::Switch(bool on, Notify notify) {
    if (on == m_On || (!on && m_Group && !m_Group->AllowsNone())) return;
    Store(on);
    if (on && m_Group) m_Group->SwitchOffAllBut(this, notify);
    Announce(notify);
}

void Toggle::Store(bool on) {
    m_On = on;
    if (m_Mark) m_Mark->SetActive(on);
}

void Toggle::Announce(Notify notify) {
    if (std::exchange(m_Announced, m_On) != m_On && notify == Notify::Yes) evChanged.RaiseGuarded(m_On);
}

Toggle* ToggleGroup::Selected() const {
    const auto on = std::ranges::find_if(
        m_Members, [](const Handle<Toggle>& member) { return member && member->IsOn(); });
    return on != m_Members.end() ? on->Get() : nullptr;
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, Toggle::Notify notify) {
    // Only one can be on besides `kept`, so whatever its handlers do is left standing.
    const auto other = std::ranges::find_if(m_Members, [kept](const Handle<Toggle>& member) {
        return member && member->IsOn() && member.Get() != kept;
    });
    if (other == m_Members.end()) return;
    Toggle& toggle = **other;
    toggle.Store(false);
    toggle.Announce(notify);
}

}  // namespace quoffles
