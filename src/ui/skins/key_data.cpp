/*
 * Carries a look's key from the provider above a node to the listeners below. The holder looks the
 * key up on first need, caches it and relays its changes through a signal of its own, so listeners
 * stay connected when ResetKey drops the provider.
 */
#include "ui/skins/key_data.h"

#include "engine/scene/node.h"

namespace quoffles::Skinnables {

void KeyData::SetValue(std::string value, bool forceNotify) {
    // Setting an equal key is silent, which spares the parts below a restyle.
    if (value == m_Value && !forceNotify) return;
    m_Value = std::move(value);
    evChanged.Raise(m_Value);
}

KeyHolder::KeyHolder(const Node& start) : m_Start(start) {}

KeyData* KeyHolder::GetOrInitKey() {
    if (!m_CachedKey) InitKey();
    return m_CachedKey.Get();
}

void KeyHolder::ResetKey() {
    m_KeySubscription.Disconnect();
    m_CachedKey = nullptr;
}

Connection KeyHolder::AddKeyChangedListener(const Object& owner, Listener listener) {
    // Asked before connecting: finding the key tells the listeners that are there already.
    const KeyData* key = GetOrInitKey();
    const std::string current = key ? key->Value() : "";
    Connection connection = m_KeyChanged.Connect(owner, listener);
    listener(current);
    return connection;
}

void KeyHolder::InitKey() {
    ResetKey();
    IKeyProvider* provider = m_Start ? m_Start->FindInParents<IKeyProvider>() : nullptr;
    if (!provider) {
        Log::Error("stop, null keyProvider, this={}", m_Start ? m_Start->Path() : "(gone)");
        return;
    }
    KeyData& key = provider->Key();
    m_CachedKey = key;
    m_KeySubscription =
        key.evChanged.Connect(*this, [this](const std::string& value) { m_KeyChanged.Raise(value); });
    // Reaches listeners that joined while no provider was found and so heard an empty key.
    m_KeyChanged.Raise(key.Value());
}

}  // namespace quoffles::Skinnables
