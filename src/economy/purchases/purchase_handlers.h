#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quoffles {

/// A product that the store has delivered, as the game's handlers see it.
struct PurchasedProduct {
    /// The catalogue id, which the game's tables hold.
    std::string id;
    /// The id under which the store sells it.
    std::string storeSpecificId;
    /// What the player paid, in the store's currency (ISO 4217).
    double price = 0;
    std::string isoCurrencyCode;
    /// The store's id of this purchase; the same when a purchase is delivered again.
    std::string transactionId;
};

namespace IAPPurchasing {

/// How a feature receives the store products it sells. It joins PurchaseHandlers at launch.
class IPurchaseHandler {
public:
    virtual ~IPurchaseHandler() = default;

    virtual void OnPurchaseStarted(const std::string& /*productId*/, bool /*pending*/) {}
    /// `reason` is the store's text of it.
    virtual void OnPurchaseFailed(const PurchasedProduct& /*product*/, const std::string& /*reason*/,
                                  bool /*cancelled*/) {}
    /// True when the product is this feature's and its reward has been credited and saved, also when a later
    /// step failed; false when it is not its own or nothing was credited. A handler catches and reports its
    /// own failures, so that the others are still asked.
    virtual bool OnPurchaseSucceed(const PurchasedProduct& product) = 0;
};

}  // namespace IAPPurchasing

/// The features that sell store products. A Service; features join at launch, each with a handler that lasts
/// the run and reaches its feature's services when a purchase arrives:
///
///     Service<PurchaseHandlers>().Add(std::make_unique<BankPurchasingHandler>());
///
/// Every bought product goes to each handler, in the order added.
class PurchaseHandlers {
public:
    void Add(std::unique_ptr<IAPPurchasing::IPurchaseHandler> handler);

    const std::vector<std::unique_ptr<IAPPurchasing::IPurchaseHandler>>& All() const { return m_Handlers; }

private:
    std::vector<std::unique_ptr<IAPPurchasing::IPurchaseHandler>> m_Handlers;
};

}  // namespace quoffles
