/*
 * Ties a part's restyling to its enabled time: enabling subscribes to the key and restyles at once
 * with the present one, and disabling unsubscribes. The holder survives a disable, so the next
 * enable reuses the provider it found.
 */
#include "ui/skins/skinnable.h"

namespace quoffles::Skinnables {

void Skinnable::OnEnable() {
    if (!m_KeyHolder) m_KeyHolder = std::make_unique<KeyHolder>(GetNode());
    m_Listening = m_KeyHolder->AddKeyChangedListener(
        *this, [this](const std::string& key) { OnKeyHolderKeyChanged(key); });
}

void Skinnable::OnDisable() {
    m_Listening.Disconnect();
    if (!m_KeyHolder) Log::Error("OnDisable: null {0}, this={1}", "m_KeyHolder", ToString());
}

void Skinnable::OnDestroy() {
    // One that was never enabled never looked for a key.
    if (!m_KeyHolder) return;
    m_KeyHolder->ResetKey();
    m_KeyHolder.reset();
}

void Skinnable::OnKeyHolderKeyChanged(const std::string& key) {
    // Unforced, so a part set to manual refresh ignores it.
    OnKeyChanged({.Key = key, .IsForceManualCall = false, .CustomDefaultKey = {}});
}

}  // namespace quoffles::Skinnables
