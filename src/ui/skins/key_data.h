#pragma once

#include <functional>
#include <string>

#include "engine/base/signal.h"

namespace quoffles {
class Node;
}

/// One template with several looks: a provider high in a hierarchy holds the key of the look, and the
/// skinnables below restyle their parts whenever it changes. Main thread only.
namespace quoffles::Skinnables {

/// The key of a look, such as a building's kind. Empty while there is none.
class KeyData final : public Object {
public:
    const std::string& Value() const { return m_Value; }
    /// Announces a new key, or with `forceNotify` the same one again.
    void SetValue(std::string value, bool forceNotify = false);

    std::string ToString() const { return "[KeyData: m_Value='" + m_Value + "']"; }

    Signal<const std::string&> evChanged;

private:
    std::string m_Value;
};

/// A component that holds the key for everything below it: a dialog with several looks.
class IKeyProvider {
public:
    virtual KeyData& Key() = 0;

protected:
    ~IKeyProvider() = default;
};

/// Finds the provider nearest above a node, and passes its key on. Once found, the provider is kept until
/// ResetKey; until then each question searches again.
class KeyHolder final : public Object {
public:
    using Listener = std::function<void(const std::string& key)>;

    explicit KeyHolder(const Node& start);

    /// Null when there is no provider above.
    KeyData* GetOrInitKey();
    void ResetKey();

    /// The listener hears the present key at once, and then each change. It dies with `owner`.
    Connection AddKeyChangedListener(const Object& owner, Listener listener);

private:
    void InitKey();

    Handle<const Node> m_Start;
    Handle<KeyData> m_CachedKey;
    Connection m_KeySubscription;
    Signal<const std::string&> m_KeyChanged;
};

/// What to restyle for.
struct KeyChangedArgs {
    std::string Key;
    /// Restyles also a part that follows only explicit calls.
    bool IsForceManualCall = false;
    /// The look to take when the key has none of its own, in place of the default look.
    std::string CustomDefaultKey;
};

/// Anything that restyles by a key.
class ISkinnable {
public:
    virtual void OnKeyChanged(const KeyChangedArgs& args) = 0;
    /// Such a part ignores the provider's key, and follows only calls that force it.
    virtual bool IsManualCallRefresh() const = 0;

protected:
    ~ISkinnable() = default;
};

}  // namespace quoffles::Skinnables
