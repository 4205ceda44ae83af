#pragma once

#include <string>

#include "economy/purchases/gold_packs.h"

// The dialogs that purchases of gold ask for, through DialogManager::Open.

namespace quoffles {

/// Congratulates on a gold pack just bought. Ignored while the dialog is open.
struct ShowPurchaseResultDialog {
    Data::GoldPackItem pack;
};

/// The same for gold that arrives by other ways: a pack that comes while the dialog is open waits for it to
/// close, and each closing throws a fountain of `fountainIcon` drop icons.
struct ShowPurchaseResultWithQueue {
    Data::GoldPackItem pack;
    std::string fountainIcon = "Gold";
};

}  // namespace quoffles
