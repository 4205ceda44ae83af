/*
 * Implements the switches of the admin panel as free functions and registers them by name. The
 * on/off preferences share SwitchPreference, while language, clipboard and purchasing go to their
 * own services. A call without a value reads, so the panel can use one function both to show a
 * state and to change it.
 */
#include "sdk/admin/default_admin_options.h"

#include <string_view>

#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "sdk/facade/corvane.h"
#include "sdk/lang/lang.h"
#include "sdk/purchasing/purchase_manager.h"
#include "sdk/settings/corvane_constants.h"

namespace quoffles::DefaultAdminOptions {
namespace {

/// A preference that is either there, as 1, or not at all.
bool SwitchPreference(std::string_view key, std::optional<bool> value) {
    auto& preferences = Service<Preferences>();
    // Presence alone is the state, so a key stored with 0 would also read as on. Switching off
    // therefore removes the key instead of writing 0.
    if (!value) return preferences.Has(key);
    if (*value) {
        preferences.SetInt(key, 1);
    } else {
        preferences.Remove(key);
    }
    return *value;
}

}  // namespace

Lang::Locale SetLang(std::optional<Lang::Locale> value) {
    if (value) Lang::SetLocale(*value);
    // The locale is read back after the change, so the caller gets what Lang holds now and not
    // merely what it asked for.
    return Lang::GetLocale();
}

std::string CopyDeviceId(std::string arg) {
    // An empty text leaves the clipboard alone. Calling once with an empty text and again with the
    // id that came back is what copies the id.
    if (arg.empty()) return Corvane::DeviceId();
    Service<Device>().SetClipboard(arg);
    Log::Info("Copied DeviceId to buffer (res: '{}')", arg);
    return arg;
}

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
    // With a null manager no module is switched, yet the requested value is still returned.
    if (manager) {
        manager->SwitchPurchasingModule(*useSecondPay ? manager->SecondModule() : manager->StandardModule());
    }
    return *useSecondPay;
}

void Register(AdminMethodHolders& holders) {
    // ChangePurchasingModule has two overloads, so the cast is needed to pick the one that takes
    // just the optional value.
    holders.Add(
        "DefaultAdminOptions",
        {
            AdminMethod::Of("SetLang", "Lang", "", {"value"}, &SetLang),
            AdminMethod::Of("SwitchSendStatistics", "Send Statistics", "", {"value"}, &SwitchSendStatistics),
            AdminMethod::Of("CopyDeviceId", "Copy Device Id", "", {"arg"}, &CopyDeviceId),
            AdminMethod::Of("SwitchServer", "Devel server", "", {"value"}, &SwitchServer),
            AdminMethod::Of("ChangePurchasingModule", "Change purchasing module", "", {"useYPay"},
                            static_cast<bool (*)(std::optional<bool>)>(&ChangePurchasingModule)),
            AdminMethod::Of("ChangeEnvironment", "Change YPay environment", "", {"isSandbox"},
                            &ChangeEnvironment),
        });
    holders.Add("TestDebugOptions1", {});
    holders.Add("TestDebugOptions2", {});
}

}  // namespace quoffles::DefaultAdminOptions

namespace quoffles {

const std::array<std::pair<Lang::Locale, std::string_view>, 18> AdminEnum<Lang::Locale>::values = [] {
    std::array<std::pair<Lang::Locale, std::string_view>, 18> values;
    for (int i = 0; i < 18; ++i) {
        // The result is dereferenced directly, so LocaleFromNumber must know every number from 0
        // to 17. The size 18 here, in the loop and in the header must change together.
        const Lang::Locale locale = *Lang::LocaleFromNumber(i);
        values[static_cast<std::size_t>(i)] = {locale, Lang::LocaleName(locale)};
    }
    return values;
}();

}  // namespace quoffles
