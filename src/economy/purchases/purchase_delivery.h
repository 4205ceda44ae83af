#pragma once

#include <string>
#include <vector>

#include "economy/purchases/purchase_handlers.h"
#include "engine/base/port.h"

namespace quoffles {

/// Provided by the web shop's payments. Without it the purchase error offers no way to the web shop.
class ExternalShop {
public:
    virtual ~ExternalShop() = default;

    virtual void OnGoToExternalShopClick(const std::string& productId, bool sendToStatistics) = 0;
};

/// What the game does with the store's reports: it covers the screen while a purchase runs, tells the player
/// of a failure, and hands each bought product to the handlers. The IAPManagerDelegate passes the store's
/// reports on to it.
///
/// A purchase is confirmed to the store only once its reward is on the disk: the open transaction is ended
/// and a new one begun before the answer. One that comes again after the game was killed before the store
/// heard of it (CreditedPurchases) is answered at once and credited no more.
class PurchaseDelivery {
public:
    explicit PurchaseDelivery(std::vector<IAPPurchasing::IPurchaseHandler*> handlers)
        : m_Handlers(std::move(handlers)) {}

    void Started(const std::string& productId, bool pending) const;
    /// True lets the store forget the purchase: some handler has credited it, and that is on the disk.
    bool Succeeded(const PurchasedProduct& product) const;
    /// `reason` is the store's text of it.
    void Failed(const PurchasedProduct& product, const std::string& reason, bool cancelled) const;

    /// The error box: with a way to the web shop in Russian, where one is there.
    static void DisplayErrorMessage(const std::string& message, const std::string& productId,
                                    bool sendToStatistics);
    /// In Russian alone, and only with a web shop to go to.
    static bool IsShowGoToExternalShopButton(const std::string& productId);
    /// For the admin's panel.
    static void TestDisplayErrorMessage_WithButtonExternalShop(const std::string& productId);

    static void ShowScreenlockDialog();
    static void HideScreenlockDialog();

private:
    std::vector<IAPPurchasing::IPurchaseHandler*> m_Handlers;
};

}  // namespace quoffles
