/*
 * Finds out which of two store modules to use by setting one up and looking at its products.
 * Select probes the standard module; a SampleStoreListener passes the outcome to OnProbed or
 * OnProbeFailed. A price in kRublesCurrencyCode leads to a probe of the second module, and
 * otherwise the probed one is selected. The owner hears through m_OnSelected or m_OnFailed.
 * m_Probe holds the latest probe, whose listener must forget the selector before either goes.
 */
#include "sdk/purchasing/module_selector.h"

#include "engine/base/log.h"
#include "sdk/purchasing/products.h"
#include "sdk/purchasing/store/store_api.h"

namespace quoffles::CVPurchasing {

/// Only tells the selector how its probe ended.
class PurchaseManager::ModuleSelector::SampleStoreListener final : public Store::IStoreListener {
public:
    SampleStoreListener(ModuleSelector& selector, Store::StoreModule& module)
        : m_Selector(&selector), m_Module(module) {}

    /// The selector drops its probe, and with it this listener, before it goes.
    void Forget() { m_Selector = nullptr; }

    void OnInitialized(Store::StoreController& controller) override {
        // Null after Forget, so a late answer from a dropped probe is ignored.
        if (m_Selector) m_Selector->OnProbed(m_Module, controller);
    }

    void OnInitializeFailed(Store::InitializationFailureReason reason) override {
        Log::Error("[Store initialize failed] Error: {0}, Message: {1}", Store::ToString(reason),
                   "The store could not be set up");
        if (m_Selector) m_Selector->OnProbeFailed();
    }

    Store::PurchaseProcessingResult ProcessPurchase(const Store::Product&) override {
        // The probe does not handle purchases, so it does not report one as complete.
        return Store::PurchaseProcessingResult::Pending;
    }

    void OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason reason) override {
        Log::Warning("[Purchase failed] ProductId: {0}, Reason: {1}", product.definition.id,
                     Store::ToString(reason));
    }

private:
    // Not owned. Forget clears it once the selector no longer wants an answer.
    ModuleSelector* m_Selector;
    Store::StoreModule& m_Module;
};

PurchaseManager::ModuleSelector::ModuleSelector(Store::StoreModule& standard, Store::StoreModule& second,
                                                std::function<void(Store::StoreModule&)> onSelected,
                                                std::function<void()> onFailed)
    : m_Standard(standard),
      m_Second(second),
      m_OnSelected(std::move(onSelected)),
      m_OnFailed(std::move(onFailed)) {}

PurchaseManager::ModuleSelector::~ModuleSelector() {
    // The store may share the listener and outlive the selector, so the way back is cut here. The
    // cast holds because Probe installs no other kind of listener.
    if (m_Probe) static_cast<SampleStoreListener&>(m_Probe->Listener()).Forget();
}

void PurchaseManager::ModuleSelector::Select() {
    Probe(m_Standard);
}

void PurchaseManager::ModuleSelector::Probe(Store::StoreModule& module) {
    Store::ConfigurationBuilder configuration(module);
    try {
        Products::Populate(configuration);
    } catch (const std::exception& error) {
        // Bad product data counts as a failed selection; no store is started for it.
        Log::Error("{0}", error.what());
        m_OnFailed();
        return;
    }
    // The earlier probe is silenced before it is replaced, or its late answer could be taken for
    // one from the new probe.
    if (m_Probe) static_cast<SampleStoreListener&>(m_Probe->Listener()).Forget();
    m_Probe =
        Store::Initialize(std::make_shared<SampleStoreListener>(*this, module), std::move(configuration));
}

void PurchaseManager::ModuleSelector::OnProbed(Store::StoreModule& module,
                                               const Store::StoreController& controller) {
    // Tested for the standard module alone, so the second one is accepted whatever its currency
    // and there is no third probe. One matching product is enough; with no products the standard
    // module is selected.
    if (&module == &m_Standard) {
        for (const Store::Product& product : controller.Products()) {
            if (product.metadata.isoCurrencyCode == kRublesCurrencyCode) {
                Probe(m_Second);
                // Leaves at once: Probe has replaced m_Probe, so the controller may be gone, and
                // the standard module must not be reported as selected.
                return;
            }
        }
    }
    m_OnSelected(module);
}

// Either probe ends the selection here. If the second fails, the standard module is not taken
// instead, although its own probe succeeded.
void PurchaseManager::ModuleSelector::OnProbeFailed() {
    m_OnFailed();
}

}  // namespace quoffles::CVPurchasing
