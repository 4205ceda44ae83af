/*
 * Keeps one AdminService as the shared instance and lets its enabled state decide whether the
 * admin features are on. Wake registers the component and connects the gesture, a successful
 * gesture flips the enabled state, and OnEnable and OnDisable tell the watchers.
 */
#include "sdk/admin/admin_service.h"

#include "engine/runtime/service.h"
#include "sdk/admin/admin_service_input.h"
#include "sdk/facade/corvane.h"
#include "sdk/settings/services_config.h"

namespace quoffles {

namespace {

struct Registration {
    Handle<AdminService> instance;
};

}  // namespace

AdminService::AdminService(Handle<AdminServiceInput> input) : m_AdminServiceInput(std::move(input)) {
    SetEnabled(false);
}

Handle<AdminService> AdminService::Instance() {
    return Service<Registration>().instance;
}

// The overrides can turn the answer off but not on: editor true with m_OverrideIsEditor true and
// m_OverriddenIsEditor false gives false, while editor false stays false whatever they hold.
bool AdminService::IsEditor() const {
    return ServicesConfig::Current().editor && (!m_OverrideIsEditor || m_OverriddenIsEditor);
}

bool AdminService::IsDebugDevice() {
    return Corvane::IsAdmin();
}

Connection AdminService::WatchAdminFeatures(const Object& owner, std::function<void(bool)> handler) {
    Connection connection = evAdminFeaturesChanged.Connect(owner, handler);
    handler(IsAdmin());
    return connection;
}

void AdminService::Wake() {
    if (Handle<AdminService>& instance = Service<Registration>().instance) {
        Log::Error("already has {0}='{1}', this={2}", "_instance", instance->ToString(), ToString());
    } else {
        instance = this;
    }

    m_AdminServiceInput->evSuccess.Connect(*this, &AdminService::OnAdminServiceInputSuccess);
    if (IsEditor()) {
        SetEnabled(true);
    } else {
        // Activation runs the same toggle as the gesture. The constructor left the component
        // disabled, so the first toggle on an admin's device switches it on.
        Corvane::OnAdminActivated(*this, [this] { OnAdminServiceInputSuccess(); });
    }
}

void AdminService::OnEnable() {
    evAdminFeaturesChanged.RaiseGuarded(IsAdmin());
}

void AdminService::OnDisable() {
    evAdminFeaturesChanged.RaiseGuarded(false);
}

void AdminService::OnDestroy() {
    Handle<AdminService>& instance = Service<Registration>().instance;
    // Only the registered component clears the slot, so destroying a second one leaves the first
    // in place.
    if (instance == this) {
        instance = nullptr;
    } else {
        Log::Error("other {0}='{1}', this={2}", "_instance", instance ? instance->ToString() : "",
                   ToString());
    }
}

void AdminService::OnAdminServiceInputSuccess() {
    if (IsDebugDeviceOrEditor()) SetEnabled(!IsEnabled());
}

}  // namespace quoffles
