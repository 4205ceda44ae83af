#pragma once

#include <functional>
#include <memory>

#include "sdk/purchasing/purchase_manager.h"

namespace quoffles::CVPurchasing {

/// Chooses the store module: asks the device's store for its prices and, where any is in roubles, makes
/// sure that the second payment provider answers too. Each probe is a connection of its own, which delivers
/// no purchase: those wait for the connection that follows the choice.
class PurchaseManager::ModuleSelector {
public:
    ModuleSelector(Store::StoreModule& standard, Store::StoreModule& second,
                   std::function<void(Store::StoreModule&)> onSelected, std::function<void()> onFailed);
    ~ModuleSelector();

    /// Ends with one of the two callbacks, in a later frame or at once.
    void Select();

private:
    class SampleStoreListener;

    void Probe(Store::StoreModule& module);
    void OnProbed(Store::StoreModule& module, const Store::StoreController& controller);
    void OnProbeFailed();

    Store::StoreModule& m_Standard;
    Store::StoreModule& m_Second;
    std::function<void(Store::StoreModule&)> m_OnSelected;
    std::function<void()> m_OnFailed;
    std::shared_ptr<Store::StoreConnection> m_Probe;
};

}  // namespace quoffles::CVPurchasing
