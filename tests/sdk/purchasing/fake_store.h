/*
 * Stands in for a store, its module and the purchase handler, so that tests can drive a purchase
 * manager without a real shop. The module owns one shop record and gives each store it creates a
 * reference to it; the stores read their script from the record and write into it what they were
 * asked. A test sets the fields before the frame that reads them, runs frames, then compares the
 * record and the handler's texts.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/waits.h"
#include "sdk/purchasing/purchase_manager.h"
#include "sdk/purchasing/store/store_api.h"

namespace quoffles {

/// A shop that the test scripts: it prices every product at 1.99 in its currency, answers a frame later
/// with what the player owns, and notes what it is asked.
struct FakeShop {
    std::string currency = "USD";
    bool setupFails = false;
    bool servicesFail = false;
    // Appended to the answer behind the catalogue's products, so an owned product is listed twice:
    // once with a price, once with its receipt and transaction.
    std::vector<Store::ProductDescription> owned;

    std::vector<std::string> purchases;
    std::vector<std::string> finished;
    int stores = 0;
    // Set by the store initialised last and null until then, so a test can report through it only
    // once a store has been initialised.
    Store::IStoreCallback* callback = nullptr;
};

class FakeStore final : public Store::IStore, public Object {
public:
    explicit FakeStore(FakeShop& shop) : m_Shop(shop) { ++shop.stores; }

    void Initialize(Store::IStoreCallback& callback) override { m_Shop.callback = &callback; }
    void RetrieveProducts(const std::vector<Store::ProductDefinition>& products) override {
        m_Tasks.Start(Answer(products, m_Shop.callback));
    }
    void Purchase(const Store::ProductDefinition& product, const std::string&) override {
        m_Shop.purchases.push_back(product.storeSpecificId);
    }
    void FinishTransaction(const Store::ProductDefinition&, const std::string& transactionId) override {
        m_Shop.finished.push_back(transactionId);
    }

private:
    // Takes the products by value, because the coroutine goes on after the caller's list may be
    // gone. The callback is the one in force when the store was asked, even if another store is
    // initialised during the wait.
    Routine Answer(std::vector<Store::ProductDefinition> products, Store::IStoreCallback* callback) {
        co_await Frames(1);
        // Read after the wait, so a test can still change the outcome between the request and the
        // next frame.
        if (m_Shop.setupFails) {
            callback->OnSetupFailed(Store::InitializationFailureReason::PurchasingUnavailable);
            co_return;
        }
        std::vector<Store::ProductDescription> descriptions;
        descriptions.reserve(products.size() + m_Shop.owned.size());
        for (const auto& product : products) {
            descriptions.push_back({product.storeSpecificId, {"1.99", "Title", "", m_Shop.currency, 1.99}});
        }
        descriptions.insert(descriptions.end(), m_Shop.owned.begin(), m_Shop.owned.end());
        callback->OnProductsRetrieved(std::move(descriptions));
    }

    FakeShop& m_Shop;
    TaskGroup m_Tasks;
};

class FakeModule final : public Store::StoreModule {
public:
    explicit FakeModule(std::string name) : m_Name(std::move(name)) {}

    std::string_view StoreName() const override { return m_Name; }
    std::unique_ptr<Store::IStore> CreateStore() override { return std::make_unique<FakeStore>(shop); }
    Task<> InitializeServices() override {
        if (shop.servicesFail) throw std::runtime_error("no store services");
        co_return;
    }

    FakeShop shop;

private:
    std::string m_Name;
};

/// Notes what it hears, as texts.
class FakeHandler final : public Object, public CVPurchasing::IPurchaseHandler {
public:
    Handle<IPurchaseHandler> Get() { return Handle<IPurchaseHandler>(*this, *this); }

    void OnInitialized(bool success) override { heard.push_back(success ? "initialized" : "failed"); }
    void OnPurchaseStarted(const std::string& productId, bool pending) override {
        heard.push_back("started " + productId + (pending ? " pending" : ""));
    }
    void OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason,
                          const std::string& message) override {
        heard.push_back("failed " + product.definition.id + " " + message);
    }
    bool OnPurchaseSucceed(const Store::Product& product) override {
        heard.push_back("bought " + product.definition.id + " " + product.transactionID);
        return answer;
    }

    // Leaves the list empty, so the next check sees only what came after this one.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    bool answer = true;
    std::vector<std::string> heard;
};

}  // namespace quoffles
