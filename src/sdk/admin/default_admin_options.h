#pragma once

#include <optional>
#include <string>

#include "sdk/admin/admin_methods.h"
#include "sdk/lang/locale.h"

namespace quoffles {

namespace CVPurchasing {
class PurchaseManager;
}

/// The SDK's own admin switches. Each takes an optional value: without one it only tells how things stand,
/// with one it changes them and returns the value given. The preferences they write are read elsewhere:
/// "CV_DEVEL_SERVER" when the facade next wakes, "AdminSendStatistics" when an admin's purchase is reported,
/// "IS_SANDBOX" when the second payment provider's bridge starts.
namespace DefaultAdminOptions {

/// The language of the texts. Without a value: the current one.
Lang::Locale SetLang(std::optional<Lang::Locale> value);
/// Copies a text that is not empty to the clipboard and returns it. Without one: the device's id.
std::string CopyDeviceId(std::string arg);

/// The backend's development address from the next start on. Without a value: whether it is chosen.
bool SwitchServer(std::optional<bool> value);
/// An admin's purchases are reported all the same. Without a value: whether they are.
bool SwitchSendStatistics(std::optional<bool> value);
/// The second payment provider's test environment. Without a value: whether it is chosen.
bool ChangeEnvironment(std::optional<bool> isSandbox);

/// Connects the store anew: through the second payment provider for true, the device's own store for
/// false; nothing while purchasing has not started. Without a value it does nothing and returns false.
bool ChangePurchasingModule(std::optional<bool> useSecondPay);
/// The same for `manager`, which may be null.
bool ChangePurchasingModule(std::optional<bool> useSecondPay, CVPurchasing::PurchaseManager* manager);

/// Adds these switches to the admin panel, on its default tab, with the SDK's two holders that list none.
void Register(AdminMethodHolders& holders);

}  // namespace DefaultAdminOptions

template <>
struct AdminEnum<Lang::Locale> {
    static constexpr std::string_view name = "Locale";
    static const std::array<std::pair<Lang::Locale, std::string_view>, 18> values;
};

}  // namespace quoffles
