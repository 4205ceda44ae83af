/*
 * Links the store's purchase reports to PurchaseDelivery. Waking builds the delivery from the
 * registered handlers, and starting registers with the store only after that, since the report
 * methods use the delivery without testing for it. Products are converted to PurchasedProduct on
 * the way, and the delivery's verdict on a success goes back to the store.
 */
#include "economy/purchases/iap_manager_delegate.h"

#include "economy/purchases/iap_manager.h"
#include "economy/purchases/purchase_delegate_node.h"
#include "engine/base/log.h"
#include "engine/runtime/service.h"

namespace quoffles {

void AddPurchaseDelegate(Node& scene) {
    scene.AddChild("Purchases").Add<IAPManagerDelegate>();
}

PurchasedProduct IAPManagerDelegate::ToPurchased(const Store::Product& product) {
    return {.id = product.definition.id,
            .storeSpecificId = product.definition.storeSpecificId,
            .price = product.metadata.localizedPrice,
            .isoCurrencyCode = product.metadata.isoCurrencyCode,
            .transactionId = product.transactionID};
}

void IAPManagerDelegate::Wake() {
    std::vector<IAPPurchasing::IPurchaseHandler*> handlers;
    // The delivery gets a snapshot of raw pointers: a handler registered later is not called, and
    // these must outlive their use.
    for (const auto& handler : Service<PurchaseHandlers>().All()) handlers.push_back(handler.get());
    Log::Info("Registered {0} purchasing handlers", handlers.size());
    m_Delivery.emplace(std::move(handlers));
}

void IAPManagerDelegate::Start() {
    Log::Info("Setting delegate");
    IAPManager::SetDelegate(Handle<CVPurchasing::IPurchaseHandler>(*this, *this));
}

void IAPManagerDelegate::OnDestroy() {
    // Withdraws what Start registered, so the store does not keep a handler that is being
    // destroyed.
    IAPManager::SetDelegate(nullptr);
}

void IAPManagerDelegate::OnInitialized(bool /*success*/) {}

void IAPManagerDelegate::OnPurchaseStarted(const std::string& productId, bool pending) {
    m_Delivery->Started(productId, pending);
}

bool IAPManagerDelegate::OnPurchaseSucceed(const Store::Product& product) {
    return m_Delivery->Succeeded(ToPurchased(product));
}

void IAPManagerDelegate::OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason reason,
                                          const std::string& message) {
    // The reason shrinks to one flag, cancelled by the user or not; the message goes along
    // unchanged.
    m_Delivery->Failed(ToPurchased(product), message, reason == Store::PurchaseFailureReason::UserCancelled);
}

}  // namespace quoffles
