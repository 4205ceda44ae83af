#include "sdk/admin/default_admin_options.h"

#include <string_view>

#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "sdk/facade/corvane.h"
#include "sdk/purchasing/purchase_manager.h"
#include "sdk/settings/corvane_constants.h"

namespace quoffles::DefaultAdminOptions {
namespace {

/// A preference that is either there, as 1, or not at all.
bool SwitchPreference(std::string_view key, std::optional<bool> value) {
    auto& preferences = Service<Preferences>();
    if (!value) return preferences.Has(key);
    if (*value) {
        preferences.SetInt(key, 1);
    } else {
        preferences.Remove(key);
    }
    return *value;
}

}  // namespace

bool SwitchServer(std::optional<bool> value) {
    return SwitchPreference(CorvaneConstants::kUseDevelServer, value);
}

bool SwitchSendStatistics(std::optional<bool> value) {
    return SwitchPreference(CorvaneConstants::kAdminPanelSendStatisticsKey, value);
}

bool ChangeEnvironment(std::optional<bool> isSandbox) {
    return SwitchPreference(CorvaneConstants::kIsSandbox, isSandbox);
}

bool ChangePurchasingModule(std::optional<bool> useSecondPay) {
    return ChangePurchasingModule(useSecondPay, Corvane::PurchaseManager());
}

bool ChangePurchasingModule(std::optional<bool> useSecondPay, CVPurchasing::PurchaseManager* manager) {
    if (!useSecondPay) return false;
    if (manager) {
        manager->SwitchPurchasingModule(*useSecondPay ? manager->SecondModule() : manager->StandardModule());
    }
    return *useSecondPay;
}

}  // namespace quoffles::DefaultAdminOptions
