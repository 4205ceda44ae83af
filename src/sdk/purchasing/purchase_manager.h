#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/object.h"
#include "engine/base/signal.h"
#include "engine/tasks/task.h"
#include "sdk/analytics/reports.h"
#include "sdk/purchasing/store/product.h"

// The game's store products, sold through the device's store or, where that prices them in roubles,
// through the second payment provider. The facade's side of it is in sdk/facade/corvane.h:
// Corvane::StartPurchasing, Corvane::SetPurchaseHandler, Corvane::PurchaseSend and Corvane::PurchaseManager.
//
// The catalogue is the shipped "content/store/IAPProducts.json". It sells the gold packs as "gold_pack_1" to
// "gold_pack_6" and their double-gold variants as "gold_pack_1_double" to "gold_pack_6_double", all
// consumable.

namespace quoffles {

/// RevenueInfo of a purchase that the store has just delivered: the product's store-specific id, the
/// currency and price of its metadata, and its receipt.
RevenueInfo MakeRevenueInfo(const Store::Product& product);

/// One purchase for the SDK's reports.
class PaymentInfo {
public:
    PaymentInfo(bool isNeedToSave, RevenueInfo revenue)
        : IsNeedToSave(isNeedToSave), m_RevenueInfo(std::move(revenue)) {}

    const RevenueInfo& GetRevenueInfo() const { return m_RevenueInfo; }

    /// False sends no report to the backend.
    bool IsNeedToSave;

private:
    RevenueInfo m_RevenueInfo;
};

namespace Store {
class StoreModule;
class StoreConnection;
class StoreController;
}  // namespace Store

namespace CVPurchasing {

/// What the game does with purchases. Called on the main thread only.
///
/// Register it as `Corvane::SetPurchaseHandler(Handle<IPurchaseHandler>(*this, *this))` from an Object, so
/// that a handler that goes away is no handler.
class IPurchaseHandler {
public:
    /// The store's initialisation has ended.
    virtual void OnInitialized(bool success) = 0;
    /// `pending` is always false.
    virtual void OnPurchaseStarted(const std::string& productId, bool pending);
    /// `message` is the reason's name.
    virtual void OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason reason,
                                  const std::string& message) = 0;
    /// Credit the purchase and save it, then answer true: the store then forgets it for good. False leaves
    /// it with the store, which delivers it again later, at the latest at the next start. A delivery that
    /// repeats one whose reward was credited but that was never confirmed (the game was killed in between)
    /// carries the same `Product::transactionID`.
    virtual bool OnPurchaseSucceed(const Store::Product& product) = 0;

protected:
    ~IPurchaseHandler() = default;
};

/// The one connection of the game to a store. Made by Corvane::StartPurchasing, once a run. Main thread only.
class PurchaseManager final : public Object {
public:
    enum class InitStatus { NotInitialized = 0, Initializing = 1, Success = 2, Failed = 3 };

    /// The currency whose prices send the player to the second payment provider.
    static constexpr std::string_view kRublesCurrencyCode = "RUB";

    /// Over the device's store and the second payment provider.
    PurchaseManager();
    /// Over other modules, for tests.
    PurchaseManager(Store::StoreModule& standard, Store::StoreModule& second);
    ~PurchaseManager() override;

    /// Starts in the background: waits for the device's store, asks it for the prices and chooses the
    /// module by their currency. Ends with the status Success or Failed.
    void Init();
    /// Connects anew through `module`, which must outlive the manager. The last connection serves until
    /// this one succeeds.
    void SwitchPurchasingModule(Store::StoreModule& module);
    /// The device's store and the second payment provider, between which the manager chooses.
    Store::StoreModule& StandardModule() const { return m_StandardModule; }
    Store::StoreModule& SecondModule() const { return m_SecondModule; }

    const Handle<IPurchaseHandler>& PurchaseHandler() const { return m_Handler; }
    /// Tells the new handler the outcome of an initialisation that has ended, then hands it the purchases
    /// that waited for one.
    void SetPurchaseHandler(Handle<IPurchaseHandler> handler);

    InitStatus InitializationStatus() const { return m_Status; }
    bool Initializing() const { return m_Status == InitStatus::Initializing; }
    /// Some connection has succeeded.
    bool Initialized() const { return m_Controller != nullptr; }
    /// A purchase has been started and the store has not answered yet.
    bool Purchasing() const { return m_Purchasing; }

    /// Starts the purchase of the product with that catalogue id. False, with a warning, when the store is
    /// not ready, there is no handler or a purchase is running. True means started, not bought.
    bool TryMakePurchase(const std::string& productId);
    /// The product by its catalogue id; nothing before the first successful connection or for a product
    /// that the catalogue does not hold.
    std::optional<Store::Product> GetProduct(std::string_view productId) const;
    std::optional<Store::ProductMetadata> GetProductMetadata(std::string_view productId) const;

    /// Each subscriber hears once how an initialisation ended, and is then removed: when the store
    /// reports the outcome, or at once when a handler is set after it. Setting a handler while the store
    /// is still initialising removes the subscribers unheard.
    Signal<bool> OnInitialized;

private:
    class StoreListener;
    class ModuleSelector;
    friend class StoreListener;
    friend class ModuleSelector;

    struct PendingPurchase;

    Routine RunInit();
    /// Ends an initialisation, or a start that failed before one, for the handler and the subscribers.
    void EndInitialization(bool success);
    void ProcessPurchase(std::shared_ptr<Store::StoreController> source, const Store::Product& product,
                         PaymentInfo payment);
    void ProcessPendingPurchases();

    Store::StoreModule& m_StandardModule;
    Store::StoreModule& m_SecondModule;
    std::unique_ptr<ModuleSelector> m_Selector;

    /// The connection of the last switch, and the controller of the one that succeeded last.
    std::shared_ptr<Store::StoreConnection> m_Connecting;
    std::shared_ptr<Store::StoreController> m_Controller;

    InitStatus m_Status = InitStatus::NotInitialized;
    /// The store may answer on another thread.
    std::atomic<bool> m_Purchasing = false;
    Handle<IPurchaseHandler> m_Handler;
    std::unique_ptr<std::deque<PendingPurchase>> m_PendingPurchases;
    TaskGroup m_Tasks;
};

}  // namespace CVPurchasing

}  // namespace quoffles
