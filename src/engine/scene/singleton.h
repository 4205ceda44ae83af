#pragma once

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace quoffles {

/// The base of a scene's services. A service exists only while a loaded scene holds it: it registers
/// when it wakes and is never made on demand.
template <class T>
class Singleton : public Component {
public:
    /// Empty while no scene holds the service; `->` then throws.
    static const Handle<T>& Instance() { return s_Instance; }
    static bool HasInstance() { return static_cast<bool>(s_Instance); }

    // Both are set by the service's constructor or by the scene's builder.
    /// The service's node outlives its scene.
    bool m_DontDestroy = false;
    /// The service gets no Start and no updates until somebody enables it.
    bool m_DisabledAfterAwake = false;

protected:
    /// The service's own initialisation. A duplicate never gets it.
    virtual void OnAwake() {}

    /// False for a duplicate, whose destroy hook must leave the real service's work alone.
    bool IsInstance() const { return s_Instance.Get() == this; }

    void OnDestroy() override {
        if (IsInstance()) s_Instance = nullptr;
    }

private:
    void Wake() final {
        if (s_Instance && !IsInstance()) {
            Log::Warning("Singleton instance {0} already exists. Destroying it.", ToString());
            DestroyNow();
            return;
        }
        s_Instance = static_cast<T*>(this);
        if (m_DontDestroy) GetNode().KeepAcrossLoads();
        if (m_DisabledAfterAwake) SetEnabled(false);
        OnAwake();
    }

    static inline Handle<T> s_Instance;
};

}  // namespace quoffles
