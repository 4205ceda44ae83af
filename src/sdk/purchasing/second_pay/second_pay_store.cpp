/*
 * Presents the payment provider as a store: the backend supplies the catalogue and the unconsumed
 * purchases, and the bridge takes payments. The constructor asks for the session id, and the
 * bridge exists only once that has arrived. RetrieveProducts keeps the backend's reply and reports
 * it through Describe; the bridge's events become purchase callbacks, and FinishTransaction
 * consumes the order. Initialize must come before the calls that report, because they use
 * m_Callback unchecked.
 */
#include "sdk/purchasing/second_pay/second_pay_store.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "sdk/backend/server.h"
#include "sdk/purchasing/backend_errors.h"
#include "sdk/purchasing/second_pay/second_pay_android.h"
#include "sdk/purchasing/second_pay/second_pay_module.h"
#include "sdk/settings/corvane_constants.h"

namespace quoffles {

namespace {

using ServerError = Corvane::Server::ServerError;

/// A decimal text with a point, whatever the device's locale.
std::string PriceText(double price) {
    // Gives the shortest digits that read back as the same number, without a currency sign: 99.50
    // becomes "99.5".
    return fmt::format("{}", price);
}

}  // namespace

// Gives the members without enclosing braces, which FinishTransaction adds for the backend. Order
// 15 yields "TransactionID": "15" between the store's name and an empty payload.
std::string SecondPayReceipt(std::string_view orderId) {
    return fmt::format(R"("Store": "{0}", "TransactionID": "{1}", "Payload": "")",
                       SecondPayModule::kStoreName, orderId);
}

SecondPayStore::SecondPayStore() {
    const Handle<Corvane::Server>& server = Corvane::Server::Instance();
    if (!server) return;
    // The session id may arrive after the store is gone, so the reply goes through a handle and is
    // then ignored.
    server->GetSessionId([self = Handle<SecondPayStore>(this)](const std::string& sessionId) {
        if (self) self->CreateBridge(sessionId);
    });
}

SecondPayStore::~SecondPayStore() = default;

void SecondPayStore::CreateBridge(const std::string& sessionId) {
    // The presence of the key decides, whatever value is stored under it.
    const SecondPayEnvironment environment = Service<Preferences>().Has(CorvaneConstants::kIsSandbox)
                                                 ? SecondPayEnvironment::Sandbox
                                                 : SecondPayEnvironment::Production;
    m_Bridge = std::make_shared<SecondPayAndroid>();
    // Both events are set before Initialize, because the plug-in can answer as soon as it has the
    // bus.
    m_Bridge->PaymentCompleted = [this](const SuccessPaymentResponse& response) {
        OnPaymentCompleted(response);
    };
    m_Bridge->PaymentFailed = [this](const FailurePaymentResponse& response) { OnPaymentFailed(response); };
    m_Bridge->Initialize(sessionId, environment);
}

// Only the address is kept, so the callback must outlive its use by this store.
void SecondPayStore::Initialize(Store::IStoreCallback& callback) {
    m_Callback = &callback;
}

// The requested definitions are ignored: the backend's catalogue decides which products are
// reported.
void SecondPayStore::RetrieveProducts(const std::vector<Store::ProductDefinition>&) {
    const Handle<Corvane::Server>& server = Corvane::Server::Instance();
    if (!server) {
        // Without a backend there is no catalogue to wait for.
        Log::Warning("{0} failed. {1}", "GetCatalogAndPurchases", "There is no backend client");
        m_Callback->OnSetupFailed(Store::InitializationFailureReason::PurchasingUnavailable);
        return;
    }
    const Handle<SecondPayStore> self = this;
    server->SendGetCatalogRequest(
        std::string(SecondPayModule::kStoreName),
        [self](const backend::GetCatalogResponse& reply) {
            if (!self) return;
            SecondPayStore& store = *self;
            // Cleared first, so that a repeated retrieval replaces the old entries instead of
            // adding to them.
            store.m_Catalog.clear();
            for (const auto& item : reply.catalog) {
                store.m_Catalog.push_back({item.product_id, item.title, item.description, item.price});
            }
            store.m_Purchases.clear();
            for (const auto& item : reply.purchases)
                store.m_Purchases.push_back({item.order_id, item.product_id});
            store.m_Currency = reply.currency;
            store.m_Callback->OnProductsRetrieved(
                Describe(store.m_Catalog, store.m_Purchases, store.m_Currency));
        },
        [self](ServerError kind, const std::optional<std::string>& message) {
            Log::Error("{0} failed. {1} : {2}", "GetCatalogAndPurchases", ErrorKindName(kind),
                       message.value_or(""));
            // The manager must hear that the store will not come up, or the selling dialogs wait for ever.
            if (self)
                self->m_Callback->OnSetupFailed(Store::InitializationFailureReason::PurchasingUnavailable);
            return false;
        },
        true);
}

// Joins the catalogue with the unconsumed purchases. A product with one carries its transaction id
// and receipt, by which the store's caller can tell that it is still to be delivered; the others
// leave both unset.
std::vector<Store::ProductDescription> SecondPayStore::Describe(const std::vector<CatalogItem>& catalog,
                                                                const std::vector<PurchaseItem>& purchases,
                                                                const std::string& currency) {
    std::vector<Store::ProductDescription> descriptions;
    for (const CatalogItem& item : catalog) {
        Store::ProductDescription description;
        description.storeSpecificId = item.product_id;
        description.metadata = {PriceText(item.price), item.title, item.description, currency, item.price};
        // The first match wins. A purchase with order_id 15 of "gold_pack_1" gives that product
        // the transaction id "15"; a second order for it is not described in this pass.
        const auto owned = std::ranges::find(purchases, item.product_id, &PurchaseItem::product_id);
        if (owned != purchases.end()) {
            description.transactionId = std::to_string(owned->order_id);
            description.receipt = SecondPayReceipt(description.transactionId);
        }
        descriptions.push_back(std::move(description));
    }
    return descriptions;
}

void SecondPayStore::Purchase(const Store::ProductDefinition& product, const std::string& developerPayload) {
    // Answers through the callback instead of returning in silence, because PurchaseManager counts
    // a purchase as running until it hears an outcome.
    if (!m_Bridge) {
        // The session has not been opened yet, so the provider cannot be asked.
        m_Callback->OnPurchaseFailed({product.storeSpecificId,
                                      Store::PurchaseFailureReason::PurchasingUnavailable,
                                      "The payment provider is not ready"});
        return;
    }
    m_Bridge->Pay(product.storeSpecificId, developerPayload);
}

// The order id serves as the transaction id too, so that FinishTransaction can later name the same
// order to the backend.
void SecondPayStore::OnPaymentCompleted(const SuccessPaymentResponse& response) {
    m_Callback->OnPurchaseSucceeded(response.ProductId, SecondPayReceipt(response.OrderId), response.OrderId);
}

void SecondPayStore::OnPaymentFailed(const FailurePaymentResponse& response) {
    // Only Canceled has a reason of its own, so that a player's withdrawal can be told from an
    // error. Failed and Unknown both become Unknown, and the message carries the rest.
    const Store::PurchaseFailureReason reason = response.Status == PaymentStatus::Canceled
                                                    ? Store::PurchaseFailureReason::UserCancelled
                                                    : Store::PurchaseFailureReason::Unknown;
    m_Callback->OnPurchaseFailed({response.ProductId, reason, response.ErrorMessage});
}

void SecondPayStore::FinishTransaction(const Store::ProductDefinition& product,
                                       const std::string& transactionId) {
    const Handle<Corvane::Server>& server = Corvane::Server::Instance();
    // Without a backend client nothing is consumed, and the order stays open there.
    if (!server) return;
    const std::string receipt = "{ " + SecondPayReceipt(transactionId) + " }";
    // A copy for the replies, which may come after `product` is gone. They touch nothing of the
    // store, so they need no handle to it.
    const std::string id = product.storeSpecificId;
    server->SendConsumePurchaseRequest(
        id, receipt,
        [id, transactionId](const backend::ConsumePurchaseResponse&) {
            Log::Info("[Consume purchase success] ProductId: '{0}', OrderId: '{1}'", id, transactionId);
        },
        [id, transactionId](ServerError kind, const std::optional<std::string>& message) {
            // A failure is only logged, with no retry here. An order still unconsumed at the
            // backend comes back with the purchases of a later RetrieveProducts.
            Log::Error("[Consume purchase failed] ProductId: {0}, OrderId: {1} Error: {2} : Message: {3}", id,
                       transactionId, ErrorKindName(kind), message.value_or(""));
            return false;
        });
}

}  // namespace quoffles
