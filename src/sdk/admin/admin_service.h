#pragma once

#include <functional>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace quoffles {

class AdminServiceInput;

/// The gate of every admin feature. It is open in the editor, and on a device that the backend has
/// marked as an admin's; there the gesture closes and opens it. The component's own enabled switch is
/// that switch, and it starts off.
class AdminService final : public Component {
public:
    explicit AdminService(Handle<AdminServiceInput> input);

    static Handle<AdminService> Instance();
    static bool HasInstance() { return static_cast<bool>(Instance()); }
    /// There is a gate and it is open.
    static bool FeaturesOn() { return HasInstance() && Instance()->IsAdmin(); }

    bool IsAdmin() const { return IsLive() && IsDebugDeviceOrEditor(); }
    bool IsEditor() const;
    static bool IsDebugDevice();
    bool IsDebugDeviceOrEditor() const { return IsEditor() || IsDebugDevice(); }

    /// Connects `handler` to evAdminFeaturesChanged and calls it at once with IsAdmin.
    Connection WatchAdminFeatures(const Object& owner, std::function<void(bool on)> handler);

    // Set by the scene's builder, to make the editor behave like a device.
    bool m_OverrideIsEditor = false;
    bool m_OverriddenIsEditor = false;

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnAdminServiceInputSuccess();

    Handle<AdminServiceInput> m_AdminServiceInput;
    Signal<bool> evAdminFeaturesChanged;
};

}  // namespace quoffles
