#pragma once

#include <optional>
#include <string>

#include "economy/purchases/purchase_delivery.h"
#include "engine/scene/component.h"
#include "sdk/purchasing/purchase_manager.h"

namespace quoffles {

/// The game's one handler of the store's purchases. It takes the handlers of PurchaseHandlers as it wakes,
/// registers with the store as it starts and passes each report on to a PurchaseDelivery. It lives with the
/// board scenes; while none is there the store keeps what is bought.
class IAPManagerDelegate final : public Component, public CVPurchasing::IPurchaseHandler {
public:
    void OnInitialized(bool success) override;
    void OnPurchaseStarted(const std::string& productId, bool pending) override;
    bool OnPurchaseSucceed(const Store::Product& product) override;
    void OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason reason,
                          const std::string& message) override;

    /// The product as the game's handlers see it.
    static PurchasedProduct ToPurchased(const Store::Product& product);

    const PurchaseDelivery& Delivery() const { return *m_Delivery; }

private:
    void Wake() override;
    void Start() override;
    void OnDestroy() override;

    std::optional<PurchaseDelivery> m_Delivery;
};

}  // namespace quoffles
