/*
 * Brings up a store connection, starts purchases through it and hands deliveries to the game's
 * handler. Init waits for the store's services, the selector picks a module,
 * SwitchPurchasingModule connects it, and the listener reports the outcome to EndInitialization. A
 * delivery goes from the listener through the facade's queue to ProcessPurchase, which parks it
 * while there is no handler, and otherwise has it credited, confirmed and reported, in that order.
 * Parked deliveries are replayed once there is both a handler and a successful connection.
 */
#include "sdk/purchasing/purchase_manager.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "sdk/facade/corvane.h"
#include "sdk/purchasing/module_selector.h"
#include "sdk/purchasing/products.h"
#include "sdk/purchasing/second_pay/second_pay_module.h"
#include "sdk/purchasing/store/store_api.h"
#include "sdk/purchasing/test_store/test_store.h"

namespace quoffles {

RevenueInfo MakeRevenueInfo(const Store::Product& product) {
    return {product.definition.storeSpecificId, product.metadata.isoCurrencyCode,
            product.metadata.localizedPrice, product.receipt};
}

namespace CVPurchasing {

void IPurchaseHandler::OnPurchaseStarted(const std::string&, bool) {}

// A delivery parked while no handler is set. It holds the controller it came from, because a later
// switch may replace m_Controller and the confirmation has to reach the store that delivered.
struct PurchaseManager::PendingPurchase {
    std::shared_ptr<Store::StoreController> source;
    Store::Product product;
    PaymentInfo payment;
};

/// The listener of one switch of module. It outlives the manager only inside its connection, which the
/// manager drops as it goes.
class PurchaseManager::StoreListener final : public Store::IStoreListener {
public:
    explicit StoreListener(PurchaseManager& manager) : m_Manager(manager) {}

    void OnInitialized(Store::StoreController& controller) override {
        Log::Info("Store listener OnInitialized");
        PurchaseManager& manager = *m_Manager;
        manager.m_Controller = controller.Share();
        // Weak, so that the listener alone does not keep the controller alive; ProcessPurchase
        // locks it to name the source of a delivery.
        m_Controller = manager.m_Controller;
        // Comes after m_Controller is set, because the handler may ask for products or start a
        // purchase from within this call.
        manager.EndInitialization(true);
    }

    // m_Controller is left as it was, so GetProduct still answers from an earlier connection.
    void OnInitializeFailed(Store::InitializationFailureReason reason) override {
        Corvane::ReportError("PURCHASING",
                             fmt::format("IAP Initialization failed: {0}", Store::ToString(reason)));
        m_Manager->EndInitialization(false);
    }

    Store::PurchaseProcessingResult ProcessPurchase(const Store::Product& product) override {
        Log::Info("Process purchase in store listener");
        PurchaseManager& manager = *m_Manager;
        // Cleared before the action is queued, so that the handler can start the next purchase
        // while it is being told of this one.
        manager.m_Purchasing = false;
        // The action may run after this callback has returned, so it takes a copy of the product
        // and a strong reference to the controller.
        RunOnMainThread([manager = m_Manager, source = m_Controller.lock(), product] {
            manager->ProcessPurchase(source, product, PaymentInfo(true, MakeRevenueInfo(product)));
        });
        // The handler has not answered yet, so the transaction must stay open;
        // ConfirmPendingPurchase closes it once the purchase is credited.
        return Store::PurchaseProcessingResult::Pending;
    }

    void OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason reason) override {
        Log::Info("StoreListener OnPurchaseFailed");
        m_Manager->m_Purchasing = false;
        RunOnMainThread([manager = m_Manager, product, reason] {
            // A failure that meets no handler is dropped, whereas a delivery is parked.
            if (const Handle<IPurchaseHandler>& handler = manager->m_Handler) {
                handler->OnPurchaseFailed(product, reason, std::string(Store::ToString(reason)));
            }
        });
    }

private:
    /// The connection reports on the main thread already; the facade's queue keeps the order of reports
    /// all the same, and runs the handler's code outside the store's.
    static void RunOnMainThread(std::function<void()> action) {
        if (const Handle<Corvane> facade = Corvane::Instance()) {
            facade->StartInMainThread(std::move(action));
        } else {
            action();
        }
    }

    Handle<PurchaseManager> m_Manager;
    std::weak_ptr<Store::StoreController> m_Controller;
};

PurchaseManager::PurchaseManager()
    : PurchaseManager(Store::TestStoreModule::Instance(), SecondPayModule::Instance()) {}

PurchaseManager::PurchaseManager(Store::StoreModule& standard, Store::StoreModule& second)
    : m_StandardModule(standard), m_SecondModule(second) {}

PurchaseManager::~PurchaseManager() = default;

void PurchaseManager::Init() {
    m_Tasks.Start(RunInit());
}

Routine PurchaseManager::RunInit() {
    try {
        co_await m_StandardModule.InitializeServices();
    } catch (const TaskCancelled&) {
        // A cancelled start reports no outcome and never reaches the selector.
        throw;
    } catch (const std::exception& error) {
        Log::Error("The store's services failed to start: {0}", error.what());
        EndInitialization(false);
        co_return;
    }
    // Kept as a member because the choice may come frames after this routine has ended. The
    // callbacks use a bare `this`, so the selector must not outlive the manager.
    m_Selector = std::make_unique<ModuleSelector>(
        m_StandardModule, m_SecondModule,
        [this](Store::StoreModule& module) { SwitchPurchasingModule(module); },
        [this] { EndInitialization(false); });
    m_Selector->Select();
}

// The catalogue is read before the status changes: a broken one ends in Failed without a
// connection being tried, while an empty one still connects.
void PurchaseManager::SwitchPurchasingModule(Store::StoreModule& module) {
    Store::ConfigurationBuilder configuration(module);
    try {
        Products::Populate(configuration);
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
        EndInitialization(false);
        return;
    }
    // Set before Store::Initialize, so that an outcome reported during that call is not
    // overwritten with Initializing.
    m_Status = InitStatus::Initializing;
    m_Connecting = Store::Initialize(std::make_shared<StoreListener>(*this), std::move(configuration));
}

// The order matters: the status is set first, so that callbacks see the outcome, and parked
// purchases go last, so that the handler hears of success before its first delivery. On failure
// they stay parked.
void PurchaseManager::EndInitialization(bool success) {
    m_Status = success ? InitStatus::Success : InitStatus::Failed;
    if (m_Handler) m_Handler->OnInitialized(success);
    OnInitialized.RaiseGuarded(success);
    OnInitialized.DisconnectAll();
    if (success && m_Handler) ProcessPendingPurchases();
}

// An empty handler only clears the old one and leaves the subscribers connected. A handler set
// before the outcome is known hears nothing now; EndInitialization tells it later.
void PurchaseManager::SetPurchaseHandler(Handle<IPurchaseHandler> handler) {
    m_Handler = std::move(handler);
    if (!m_Handler) return;
    if (m_Status == InitStatus::Failed) {
        m_Handler->OnInitialized(false);
        OnInitialized.RaiseGuarded(false);
    } else if (m_Status == InitStatus::Success) {
        m_Handler->OnInitialized(true);
        OnInitialized.RaiseGuarded(true);
        ProcessPendingPurchases();
    }
    OnInitialized.DisconnectAll();
}

void PurchaseManager::ProcessPendingPurchases() {
    if (!m_PendingPurchases) return;
    // A purchase that meets no handler on the way goes into a queue of its own.
    const std::unique_ptr<std::deque<PendingPurchase>> pending = std::move(m_PendingPurchases);
    // With three parked purchases and a handler that goes away during the first, the second and
    // third are parked again in their old order, in a new deque and not the one being walked.
    for (PendingPurchase& purchase : *pending) {
        ProcessPurchase(std::move(purchase.source), purchase.product, std::move(purchase.payment));
    }
}

void PurchaseManager::ProcessPurchase(std::shared_ptr<Store::StoreController> source,
                                      const Store::Product& product, PaymentInfo payment) {
    if (!m_Handler) {
        if (!m_PendingPurchases) m_PendingPurchases = std::make_unique<std::deque<PendingPurchase>>();
        m_PendingPurchases->push_back({std::move(source), product, std::move(payment)});
        return;
    }
    if (source && source->Connection().WasConfirmed(product.transactionID)) {
        // Delivered twice, through two connections: it was credited the first time.
        source->ConfirmPendingPurchase(product);
        return;
    }
    // False leaves the purchase unconfirmed and unreported, so the store can deliver it again.
    if (!m_Handler->OnPurchaseSucceed(product)) return;
    // Confirmed only after the credit: a game killed in between gets the purchase again, whereas
    // the reverse order could lose it.
    if (source) source->ConfirmPendingPurchase(product);
    Corvane::PurchaseSend(std::move(payment));
}

// The checks run before anything changes, so a refusal leaves no trace but the warning, and the
// handler hears nothing of it.
bool PurchaseManager::TryMakePurchase(const std::string& productId) {
    if (m_Status != InitStatus::Success) {
        Log::Warning("TryMakePurchase while purchases failed to initialize");
        return false;
    }
    if (!m_Handler) {
        Log::Warning("TryMakePurchase but Handler not initialized");
        return false;
    }
    if (m_Purchasing) {
        Log::Warning("TryMakePurchase while purchasing in progress");
        return false;
    }
    // Set before the two calls below: the store may answer within InitiatePurchase, and setting
    // the flag afterwards would undo the clearing and block later purchases. It also refuses a
    // nested call from OnPurchaseStarted.
    m_Purchasing = true;
    m_Handler->OnPurchaseStarted(productId, false);
    m_Controller->InitiatePurchase(productId);
    return true;
}

// Returns a copy, which stays valid when a later connection replaces the controller.
std::optional<Store::Product> PurchaseManager::GetProduct(std::string_view productId) const {
    if (!m_Controller) return std::nullopt;
    const Store::Product* product = m_Controller->WithId(productId);
    return product ? std::optional(*product) : std::nullopt;
}

std::optional<Store::ProductMetadata> PurchaseManager::GetProductMetadata(std::string_view productId) const {
    std::optional<Store::Product> product = GetProduct(productId);
    return product ? std::optional(std::move(product->metadata)) : std::nullopt;
}

}  // namespace CVPurchasing

}  // namespace quoffles
