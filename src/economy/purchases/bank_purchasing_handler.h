#pragma once

#include "economy/purchases/purchase_handlers.h"

namespace quoffles {

namespace Data {
struct GoldPackItem;
}

/// The bank's gold packs: credits the gold and its bonus, moves the double-gold offer on to the next pack,
/// saves, and shows the pack, whose dialog throws a fountain of gold as it closes.
class BankPurchasingHandler final : public IAPPurchasing::IPurchaseHandler {
public:
    bool OnPurchaseSucceed(const PurchasedProduct& product) override;

private:
    static void MoveDoubleGoldPosition(const Data::GoldPackItem& row);
};

}  // namespace quoffles
