#pragma once

#include "economy/purchases/purchase_handlers.h"

namespace quoffles {

namespace Data {
struct GoldPackItem;
}

/// The bank's gold packs: credits the gold and its bonus, moves the double-gold offer on to the next pack,
/// saves, and shows the pack with a fountain of gold when its dialog closes.
class BankPurchasingHandler final : public IAPPurchasing::IPurchaseHandler {
public:
    static constexpr float kFireworksSeconds = 2;

    bool OnPurchaseSucceed(const PurchasedProduct& product) override;

private:
    static void MoveDoubleGoldPosition(const Data::GoldPackItem& row);
    static void ShowResult(const Data::GoldPackItem& row);
};

}  // namespace quoffles
