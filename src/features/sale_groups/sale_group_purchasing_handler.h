#pragma once

#include "economy/purchases/purchase_handlers.h"

namespace quoffles {

/// The variants of the sale groups: hands the product to SaleGroupsService, saves the storage and the groups,
/// and shows the purchase in its offer dialog, or in a message of what was given when no group took it.
class SaleGroupPurchasingHandler final : public IAPPurchasing::IPurchaseHandler {
public:
    bool OnPurchaseSucceed(const PurchasedProduct& product) override;
};

}  // namespace quoffles
