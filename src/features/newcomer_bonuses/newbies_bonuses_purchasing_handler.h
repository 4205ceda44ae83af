#pragma once

#include "economy/purchases/purchase_handlers.h"

namespace quoffles {

/// The paid packs of the newcomers' ladder: opens the pack that was bought, saves, and shows the ladder.
class NewbiesBonusesPurchasingHandler final : public IAPPurchasing::IPurchaseHandler {
public:
    bool OnPurchaseSucceed(const PurchasedProduct& product) override;
};

}  // namespace quoffles
