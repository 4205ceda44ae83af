#include "sdk/purchasing/second_pay/second_pay_module.h"

#include "engine/runtime/service.h"

namespace quoffles {

namespace {

/// Until the backend's client is there, the provider has no catalogue to offer.
class UnavailableStore final : public Store::IStore {
public:
    void Initialize(Store::IStoreCallback& callback) override { m_Callback = &callback; }
    void RetrieveProducts(const std::vector<Store::ProductDefinition>&) override {
        m_Callback->OnSetupFailed(Store::InitializationFailureReason::PurchasingUnavailable);
    }
    void Purchase(const Store::ProductDefinition& product, const std::string&) override {
        m_Callback->OnPurchaseFailed(
            {product.storeSpecificId, Store::PurchaseFailureReason::PurchasingUnavailable, {}});
    }
    void FinishTransaction(const Store::ProductDefinition&, const std::string&) override {}

private:
    Store::IStoreCallback* m_Callback = nullptr;
};

}  // namespace

SecondPayModule& SecondPayModule::Instance() {
    return Service<SecondPayModule>();
}

std::unique_ptr<Store::IStore> SecondPayModule::CreateStore() {
    return std::make_unique<UnavailableStore>();
}

}  // namespace quoffles
