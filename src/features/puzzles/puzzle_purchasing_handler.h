#pragma once

#include "economy/purchases/purchase_handlers.h"

namespace quoffles {

/// The paid slots of the puzzles: hands the product to PuzzlesService, which opens and pays the slot, saves
/// the storage and the puzzles, and turns the bought card in the puzzle dialog.
class PuzzlePurchasingHandler final : public IAPPurchasing::IPurchaseHandler {
public:
    bool OnPurchaseSucceed(const PurchasedProduct& product) override;
};

}  // namespace quoffles
