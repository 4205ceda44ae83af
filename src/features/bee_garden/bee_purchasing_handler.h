#pragma once

#include "economy/purchases/purchase_handlers.h"

namespace quoffles {

/// The season's pass bought in the store ("bee_season1"): marks it owned in the bee garden, which saves at
/// once, and shows the bee garden's rewards, in the open dialog or in a new one.
class BeePurchasingHandler final : public IAPPurchasing::IPurchaseHandler {
public:
    bool OnPurchaseSucceed(const PurchasedProduct& product) override;
};

}  // namespace quoffles
