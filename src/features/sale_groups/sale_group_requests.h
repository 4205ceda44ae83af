#pragma once

#include <string>

// The offer dialogs of the sale groups, through DialogManager::Open. The HUD's buttons, the start of the own
// valley, a purchase and the admin tools ask for them.

namespace quoffles {

/// The reason an offer dialog is given when the player opens it.
inline constexpr const char* kSaleGroupDefaultReason = "default";
/// After a purchase has been credited.
inline constexpr const char* kSaleGroupPurchaseReason = "autoOkIAP";

/// The offer of an open sale group whose variants give infinite energy: a card of hours for each.
struct ShowInfiniteEnergyPurchaseDialog {
    std::string saleGroupKind;
    /// "default", "autoNew" or "autoOkIAP", for the analytics.
    std::string showReason = kSaleGroupDefaultReason;
};

/// The offer of any other open sale group: a pack of cards of items for each variant.
struct ShowItemsPackPurchaseDialog {
    std::string saleGroupKind;
    std::string showReason = kSaleGroupDefaultReason;
};

}  // namespace quoffles
