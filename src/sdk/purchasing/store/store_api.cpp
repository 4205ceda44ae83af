#include "sdk/purchasing/store/store_api.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/runtime/service.h"
#include "sdk/facade/corvane.h"
#include "sdk/purchasing/store/confirmed_transactions.h"

namespace quoffles::Store {

std::string_view ToString(ProductType type) {
    switch (type) {
        case ProductType::Consumable:
            return "Consumable";
        case ProductType::NonConsumable:
            return "NonConsumable";
        case ProductType::Subscription:
            return "Subscription";
    }
    return {};
}

std::string_view ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

std::string_view ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

Task<> StoreModule::InitializeServices() {
    co_return;
}

void ConfigurationBuilder::AddProduct(std::string id, ProductType type,
                                      const std::vector<std::pair<std::string, std::string>>& storeIds) {
    std::string storeSpecificId = id;
    for (const auto& [store, storeId] : storeIds) {
        if (store == m_Module->StoreName()) {
            storeSpecificId = storeId;
            break;
        }
    }
    m_Products.push_back({std::move(id), std::move(storeSpecificId), type});
}

// ---- The controller

const std::vector<Product>& StoreController::Products() const {
    return m_Connection.m_Products;
}

const Product* StoreController::WithId(std::string_view id) const {
    const auto& products = m_Connection.m_Products;
    const auto found = std::ranges::find(
        products, id, [](const Product& p) -> const std::string& { return p.definition.id; });
    return found == products.end() ? nullptr : &*found;
}

void StoreController::InitiatePurchase(const std::string& productId, const std::string& developerPayload) {
    const Product* product = WithId(productId);
    if (!product || !product->availableToPurchase) {
        Log::Warning("The store does not offer {0}", productId);
        Product unknown = product ? *product : Product{.definition = {productId, productId}};
        m_Connection.Listener().OnPurchaseFailed(unknown, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    m_Connection.m_Store->Purchase(product->definition, developerPayload);
}

void StoreController::ConfirmPendingPurchase(const Product& product) {
    m_Connection.Confirm(product);
}

std::shared_ptr<StoreController> StoreController::Share() {
    return {m_Connection.shared_from_this(), this};
}

// ---- The connection

StoreConnection::StoreConnection(std::shared_ptr<IStoreListener> listener, ConfigurationBuilder configuration)
    : m_Listener(std::move(listener)),
      m_Store(configuration.TakeStore()),
      m_StoreName(configuration.Module().StoreName()) {
    for (const ProductDefinition& definition : configuration.Products()) m_Products.push_back({definition});
}

StoreConnection::~StoreConnection() = default;

std::shared_ptr<StoreConnection> Initialize(std::shared_ptr<IStoreListener> listener,
                                            ConfigurationBuilder configuration) {
    auto connection = std::make_shared<StoreConnection>(std::move(listener), std::move(configuration));
    connection->Start();
    return connection;
}

void StoreConnection::Start() {
    if (!m_Store) throw std::logic_error("A configuration serves one connection only");
    m_Store->Initialize(*this);
    std::vector<ProductDefinition> definitions;
    definitions.reserve(m_Products.size());
    for (const Product& product : m_Products) definitions.push_back(product.definition);
    m_Store->RetrieveProducts(definitions);
}

bool StoreConnection::WasConfirmed(const std::string& transactionId) const {
    return !transactionId.empty() && Service<ConfirmedTransactions>().Contains(m_StoreName, transactionId);
}

void StoreConnection::OnMainThread(std::function<void(StoreConnection&)> action) {
    const Handle<Corvane> facade = Corvane::Instance();
    if (!facade || facade->IsMainThread()) {
        // Whatever the listener does, this lives until the report is over.
        const std::shared_ptr<StoreConnection> keep = shared_from_this();
        action(*this);
        return;
    }
    facade->StartInMainThread([weak = weak_from_this(), action = std::move(action)] {
        if (const std::shared_ptr<StoreConnection> connection = weak.lock()) action(*connection);
    });
}

void StoreConnection::OnSetupFailed(InitializationFailureReason reason) {
    OnMainThread([reason](StoreConnection& self) {
        if (self.m_Initialized || std::exchange(self.m_Ended, true)) return;
        self.Listener().OnInitializeFailed(reason);
    });
}

void StoreConnection::OnProductsRetrieved(std::vector<ProductDescription> descriptions) {
    OnMainThread([descriptions = std::move(descriptions)](StoreConnection& self) {
        if (self.m_Initialized || self.m_Ended) return;
        bool any = false;
        for (const ProductDescription& description : descriptions) {
            if (Product* product = self.FindByStoreId(description.storeSpecificId)) {
                product->metadata = description.metadata;
                product->availableToPurchase = true;
                any = true;
            }
        }
        if (!any) {
            self.m_Ended = true;
            self.Listener().OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
            return;
        }
        self.m_Initialized = true;
        self.Listener().OnInitialized(self.m_Controller);
        for (const ProductDescription& description : descriptions) {
            if (description.receipt.empty()) continue;
            self.Deliver(description.storeSpecificId, description.receipt, description.transactionId);
        }
    });
}

void StoreConnection::OnPurchaseSucceeded(const std::string& storeSpecificId, const std::string& receipt,
                                          const std::string& transactionId) {
    OnMainThread([storeSpecificId, receipt, transactionId](StoreConnection& self) {
        // Before the products are known the store is asked for what the player owns anyway.
        if (!self.m_Initialized) return;
        self.Deliver(storeSpecificId, receipt, transactionId);
    });
}

void StoreConnection::OnPurchaseFailed(PurchaseFailureDescription failure) {
    OnMainThread([failure = std::move(failure)](StoreConnection& self) {
        const Product* known = self.FindByStoreId(failure.storeSpecificId);
        Product product =
            known ? *known : Product{.definition = {failure.storeSpecificId, failure.storeSpecificId}};
        if (!failure.message.empty()) Log::Info("The store says: {0}", failure.message);
        self.Listener().OnPurchaseFailed(product, failure.reason);
    });
}

void StoreConnection::Deliver(const std::string& storeSpecificId, const std::string& receipt,
                              const std::string& transactionId) {
    const Product* known = FindByStoreId(storeSpecificId);
    if (!known) {
        Log::Warning("The store delivered {0}, which the catalogue does not hold; it stays with the store",
                     storeSpecificId);
        return;
    }
    if (WasConfirmed(transactionId)) {
        // Credited already: the store only missed the confirmation.
        m_Store->FinishTransaction(known->definition, transactionId);
        return;
    }
    Product product = *known;
    product.receipt = receipt;
    product.transactionID = transactionId;
    if (Listener().ProcessPurchase(product) == PurchaseProcessingResult::Complete) Confirm(product);
}

void StoreConnection::Confirm(const Product& product) {
    if (!product.transactionID.empty()) {
        try {
            Service<ConfirmedTransactions>().Add(m_StoreName, product.transactionID);
        } catch (const std::exception& error) {
            Log::Error("The confirmation of {0} could not be noted: {1}", product.definition.id,
                       error.what());
        }
    }
    m_Store->FinishTransaction(product.definition, product.transactionID);
}

Product* StoreConnection::FindByStoreId(std::string_view storeSpecificId) {
    const auto found = std::ranges::find(
        m_Products, storeSpecificId,
        [](const Product& p) -> const std::string& { return p.definition.storeSpecificId; });
    return found == m_Products.end() ? nullptr : &*found;
}

}  // namespace quoffles::Store
