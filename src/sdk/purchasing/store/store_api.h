#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/object.h"
#include "engine/tasks/task.h"
#include "sdk/purchasing/store/product.h"

// The store layer: what every store shares. A store module makes the store of one configuration, the
// store talks to its shop, and the connection that Initialize returns turns the store's reports into the
// products and purchases that a listener hears of. The connection also keeps, on the device, the ids of
// the purchases that were confirmed, so that a store which lists one again has it finished, never
// delivered twice.

namespace quoffles::Store {

/// A listener's answer to a delivered purchase.
enum class PurchaseProcessingResult {
    /// Finished: the store forgets it.
    Complete,
    /// Kept by the store until the listener confirms it through the controller.
    Pending,
};

class StoreConnection;

/// The products of a connection that has been set up, and the purchases through it. Main thread only.
class StoreController {
public:
    explicit StoreController(StoreConnection& connection) : m_Connection(connection) {}

    /// In the order of the configuration.
    const std::vector<Product>& Products() const;
    /// By catalogue id; null when the configuration has none.
    const Product* WithId(std::string_view id) const;

    /// Hands the purchase to the store. A product that is not known or not offered fails at once, through
    /// the listener, with ProductUnavailable.
    void InitiatePurchase(const std::string& productId, const std::string& developerPayload = {});
    /// Finishes a purchase that the listener kept pending: its transaction id is noted on the device first,
    /// then the store is told.
    void ConfirmPendingPurchase(const Product& product);

    /// Keeps the connection alive as long as the pointer.
    std::shared_ptr<StoreController> Share();
    StoreConnection& Connection() const { return m_Connection; }

private:
    StoreConnection& m_Connection;
};

/// What a connection reports. Called on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(StoreController& controller) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// A purchase has completed, now or in an earlier run. The product carries its receipt and transaction
    /// id.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

/// A product as a store lists it. With a receipt and a transaction id it is a purchase that the player
/// owns and that was not finished yet.
struct ProductDescription {
    std::string storeSpecificId;
    ProductMetadata metadata;
    std::string receipt;
    std::string transactionId;
};

struct PurchaseFailureDescription {
    std::string storeSpecificId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

/// How a store reports to its connection. Any thread may call it.
class IStoreCallback {
public:
    virtual void OnSetupFailed(InitializationFailureReason reason) = 0;
    virtual void OnProductsRetrieved(std::vector<ProductDescription> products) = 0;
    virtual void OnPurchaseSucceeded(const std::string& storeSpecificId, const std::string& receipt,
                                     const std::string& transactionId) = 0;
    virtual void OnPurchaseFailed(PurchaseFailureDescription failure) = 0;

protected:
    ~IStoreCallback() = default;
};

/// One shop. The connection calls it on the main thread, Initialize first.
class IStore {
public:
    virtual ~IStore() = default;

    /// `callback` outlives the store.
    virtual void Initialize(IStoreCallback& callback) = 0;
    /// Answers with OnProductsRetrieved, or OnSetupFailed.
    virtual void RetrieveProducts(const std::vector<ProductDefinition>& products) = 0;
    virtual void Purchase(const ProductDefinition& product, const std::string& developerPayload) = 0;
    /// The purchase is credited: the shop may forget it.
    virtual void FinishTransaction(const ProductDefinition& product, const std::string& transactionId) = 0;
};

/// A kind of store. Each configuration built for it gets a store of its own.
class StoreModule {
public:
    virtual ~StoreModule() = default;

    /// The name under which a catalogue lists the module's own product ids.
    virtual std::string_view StoreName() const = 0;
    virtual std::unique_ptr<IStore> CreateStore() = 0;
    /// What the device must have ready before its store is asked; throws when it cannot be.
    virtual Task<> InitializeServices();
};

/// The products to set up, and the store of the module.
class ConfigurationBuilder {
public:
    explicit ConfigurationBuilder(StoreModule& module) : m_Module(&module), m_Store(module.CreateStore()) {}

    /// `storeIds` are pairs of store name and the product's id in that store. Without one for this
    /// module's store, the product is sold under `id`.
    void AddProduct(std::string id, ProductType type,
                    const std::vector<std::pair<std::string, std::string>>& storeIds = {});

    StoreModule& Module() const { return *m_Module; }
    const std::vector<ProductDefinition>& Products() const { return m_Products; }
    std::unique_ptr<IStore> TakeStore() { return std::move(m_Store); }

private:
    StoreModule* m_Module;
    std::unique_ptr<IStore> m_Store;
    std::vector<ProductDefinition> m_Products;
};

/// One store set up for one listener, from Initialize. Dropping the last pointer ends it: nothing is
/// reported after that.
class StoreConnection : public IStoreCallback, public std::enable_shared_from_this<StoreConnection> {
public:
    StoreConnection(std::shared_ptr<IStoreListener> listener, ConfigurationBuilder configuration);
    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;
    virtual ~StoreConnection();

    IStoreListener& Listener() const { return *m_Listener; }
    std::string_view StoreName() const { return m_StoreName; }
    /// The transaction was confirmed through a store of this name, in this run or an earlier one.
    bool WasConfirmed(const std::string& transactionId) const;

    void OnSetupFailed(InitializationFailureReason reason) override;
    void OnProductsRetrieved(std::vector<ProductDescription> products) override;
    void OnPurchaseSucceeded(const std::string& storeSpecificId, const std::string& receipt,
                             const std::string& transactionId) override;
    void OnPurchaseFailed(PurchaseFailureDescription failure) override;

private:
    friend class StoreController;
    friend std::shared_ptr<StoreConnection> Initialize(std::shared_ptr<IStoreListener>, ConfigurationBuilder);

    void Start();
    /// Runs `action` on the main thread, now when this is it, while the connection lives.
    void OnMainThread(std::function<void(StoreConnection&)> action);
    void Deliver(const std::string& storeSpecificId, const std::string& receipt,
                 const std::string& transactionId);
    void Confirm(const Product& product);
    Product* FindByStoreId(std::string_view storeSpecificId);

    std::shared_ptr<IStoreListener> m_Listener;
    std::unique_ptr<IStore> m_Store;
    std::string m_StoreName;
    std::vector<Product> m_Products;
    StoreController m_Controller{*this};
    bool m_Initialized = false;
    bool m_Ended = false;
};

/// Sets the store of `configuration` up and reports to `listener`. The returned connection keeps the
/// store and the listener; dropping it ends the connection, and nothing is reported after that.
std::shared_ptr<StoreConnection> Initialize(std::shared_ptr<IStoreListener> listener,
                                            ConfigurationBuilder configuration);

}  // namespace quoffles::Store
