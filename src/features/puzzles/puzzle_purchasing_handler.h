#pragma once

#include "economy/purchases/purchase_handlers.h"

namespace quoffles {

/// The paid slots of the puzzles: hands the product to PuzzlesService, which opens and pays the slot, and
/// saves the storage and the puzzles.
class PuzzlePurchasingHandler final : public IAPPurchasing::IPurchaseHandler {
public:
    bool OnPurchaseSucceed(const PurchasedProduct& product) override;
};

}  // namespace quoffles
