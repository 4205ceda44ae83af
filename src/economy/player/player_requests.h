#pragma once

#include <string>
#include <vector>

#include "core/values/nkind.h"
#include "economy/shops/shop_offer.h"
#include "ui/dialogs/dialog_result.h"

// The dialogs that the player's payments and levels ask for, through DialogManager::Open.

namespace quoffles {

/// Lists what a payment lacked, and leads to the shop that sells it.
struct ShowOutOfResources {
    std::vector<NKind> items;  ///< What is missing: each kind with the amount still lacking.
};

/// The short shop of energy. The chosen item goes through the shop's common handling first, and then, when
/// that lets the dialog close, to `onResult`.
struct ShowEnergyShop {
    DialogResult<ShopDialogElementData> onResult;
};

/// The bank of gold. `source` says which button opened it, for the analytics.
struct ShowBank {
    std::string source;
};

struct ShowLevelUp {
    int level = 0;
    // The bonuses, which the player has already.
    int energy = 0;
    int gold = 0;
    std::vector<std::string> unlocked;
};

}  // namespace quoffles
