#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "sdk/purchasing/store/store_api.h"

namespace quoffles {

class SecondPayAndroid;
struct SuccessPaymentResponse;
struct FailurePaymentResponse;

/// The receipt of an order, as three JSON members without the braces:
/// `"Store": "YPay", "TransactionID": "42", "Payload": ""`.
std::string SecondPayReceipt(std::string_view orderId);

/// The second payment provider's store. Its catalogue and the player's unconsumed orders come from the
/// SDK's backend, payment goes through the provider's plug-in, and a finished order is consumed at the
/// backend.
class SecondPayStore final : public Store::IStore, public Object {
public:
    struct CatalogItem {
        std::string product_id;
        std::string title;
        std::string description;
        double price = 0;
    };
    struct PurchaseItem {
        int order_id = 0;
        std::string product_id;
    };

    /// Asks the backend for the session, and then sets the plug-in up with it.
    SecondPayStore();
    ~SecondPayStore() override;

    void Initialize(Store::IStoreCallback& callback) override;
    void RetrieveProducts(const std::vector<Store::ProductDefinition>& products) override;
    void Purchase(const Store::ProductDefinition& product, const std::string& developerPayload) override;
    void FinishTransaction(const Store::ProductDefinition& product,
                           const std::string& transactionId) override;

    /// The products as the store hands them over, in the catalogue's order: the first unconsumed order of a
    /// product makes it owned.
    static std::vector<Store::ProductDescription> Describe(const std::vector<CatalogItem>& catalog,
                                                           const std::vector<PurchaseItem>& purchases,
                                                           const std::string& currency);

private:
    void CreateBridge(const std::string& sessionId);
    void OnPaymentCompleted(const SuccessPaymentResponse& response);
    void OnPaymentFailed(const FailurePaymentResponse& response);

    Store::IStoreCallback* m_Callback = nullptr;
    std::shared_ptr<SecondPayAndroid> m_Bridge;
    std::vector<CatalogItem> m_Catalog;
    std::vector<PurchaseItem> m_Purchases;
    std::string m_Currency;
};

}  // namespace quoffles
