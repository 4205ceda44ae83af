/*
 * Plays the part of a platform shop for the purchasing layer, using a shipped price list, an
 * on-screen sheet and a ledger on the device. Purchase looks the product up and puts up the sheet;
 * the player's reply comes back through Answer, which records a bought item in the ledger before
 * it reports success. FinishTransaction takes the entry out again, and whatever is still there is
 * delivered once more after products are retrieved. Results go through the callback that
 * Initialize stores, so Initialize has to come first.
 */
#include "sdk/purchasing/test_store/test_store.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/data/json_form.h"
#include "engine/data/json_members.h"
#include "engine/data/random.h"
#include "engine/platform/device.h"
#include "engine/platform/shipped_files.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "sdk/purchasing/test_store/test_store_ledger.h"
#include "sdk/purchasing/test_store/test_store_sheet.h"

namespace quoffles::Store {

namespace {

// One row of the price list. It is read in strict mode; the two descriptions are the only members
// not marked as required.
struct PriceItem {
    std::string id;
    double usd = 0;
    double rub = 0;
    std::string title_en;
    std::string title_ru;
    std::string description_en;
    std::string description_ru;

    void Members(JsonMembers& m) {
        m.Required("id", id);
        m.Required("usd", usd);
        m.Required("rub", rub);
        m.Required("title_en", title_en);
        m.Required("title_ru", title_ru);
        m("description_en", description_en);
        m("description_ru", description_ru);
    }
};

/// The price list, read once a run.
struct PriceList {
    // Empty until a read succeeds. When reading or parsing throws, it stays empty, so the next
    // call tries the file again.
    std::optional<std::vector<PriceItem>> items;

    const std::vector<PriceItem>& Items() {
        if (!items) {
            const Bytes text = Service<ShippedFiles>().Read(TestStoreModule::kPriceListFile);
            try {
                items = FromJsonText<std::vector<PriceItem>>(text, JsonMode::Strict);
            } catch (const FormatError& error) {
                // The parser's message alone would not tell which file is at fault, so the name is
                // put in front and the error type is kept.
                throw FormatError(fmt::format("{0}: {1}", TestStoreModule::kPriceListFile, error.what()));
            }
        }
        return *items;
    }

    // The pointer leads into the cached vector, which stays unchanged once loaded, so it may be
    // kept while the list lives. With a duplicate id the first row wins.
    const PriceItem* Find(std::string_view id) {
        const auto& all = Items();
        const auto found = std::ranges::find(all, id, &PriceItem::id);
        return found == all.end() ? nullptr : &*found;
    }
};

/// Like a store account, the device's language decides the country.
bool PricesInRoubles() {
    return Service<Device>().Language() == "ru";
}

// With usd 4.99 and rub 449, a Russian device gets 449, "RUB" and "449,00 ₽"; others get 4.99,
// "USD" and "$4.99".
ProductMetadata MetadataOf(const PriceItem& item) {
    const bool roubles = PricesInRoubles();
    ProductMetadata metadata;
    metadata.localizedPrice = roubles ? item.rub : item.usd;
    metadata.isoCurrencyCode = roubles ? "RUB" : "USD";
    metadata.localizedPriceString =
        roubles ? fmt::format("{:.2f} ₽", item.rub) : fmt::format("${:.2f}", item.usd);
    // The format writes no thousands separators, so the only dot to replace is the decimal point.
    if (roubles) std::ranges::replace(metadata.localizedPriceString, '.', ',');
    metadata.localizedTitle = roubles ? item.title_ru : item.title_en;
    metadata.localizedDescription = roubles ? item.description_ru : item.description_en;
    return metadata;
}

class TestStore final : public IStore, public Object {
public:
    void Initialize(IStoreCallback& callback) override { m_Callback = &callback; }

    void RetrieveProducts(const std::vector<ProductDefinition>& products) override {
        m_Tasks.Start(AnswerProducts(products));
    }

    void Purchase(const ProductDefinition& product, const std::string&) override {
        // A sheet still waiting for its answer blocks a second purchase. Only the new request
        // fails; the open question stays as it is.
        if (m_Sheet) {
            m_Callback->OnPurchaseFailed({product.storeSpecificId,
                                          PurchaseFailureReason::ExistingPurchasePending,
                                          "A purchase is under way"});
            return;
        }
        const PriceItem* item = Service<PriceList>().Find(product.storeSpecificId);
        if (!item) {
            m_Callback->OnPurchaseFailed({product.storeSpecificId, PurchaseFailureReason::ProductUnavailable,
                                          "The store does not sell it"});
            return;
        }
        const ProductMetadata metadata = MetadataOf(*item);
        // The id is captured by value because the answer comes long after this call and its
        // `product` reference have ended.
        m_Sheet =
            TestStoreSheet::Show({metadata.localizedTitle, metadata.localizedPriceString},
                                 [this, id = product.storeSpecificId](bool bought) { Answer(id, bought); });
        // Show gives no sheet when there is no facade or another sheet is up. It has then dropped
        // the answer function uncalled, so the failure must be reported here.
        if (!m_Sheet) {
            m_Callback->OnPurchaseFailed({product.storeSpecificId,
                                          PurchaseFailureReason::PurchasingUnavailable,
                                          "The store cannot ask"});
        }
    }

    void FinishTransaction(const ProductDefinition&, const std::string& transactionId) override {
        Service<TestStoreLedger>().Remove(transactionId);
    }

    ~TestStore() override {
        // Dismiss discards the answer function before closing, so the captured `this` is not
        // called once the store is gone.
        if (const Handle<TestStoreSheet> sheet = m_Sheet) sheet->Dismiss();
    }

private:
    // Takes the list by value: the coroutine resumes a frame later, when the caller's vector may
    // no longer exist.
    Routine AnswerProducts(std::vector<ProductDefinition> products) {
        // A shop answers later, never inside the call that asked.
        co_await Frames(1);
        std::vector<ProductDescription> descriptions;
        for (const ProductDefinition& product : products) {
            // Unknown products are left out without an error. Of three requested with one
            // unlisted, two are described; setup fails only when none is left.
            if (const PriceItem* item = Service<PriceList>().Find(product.storeSpecificId)) {
                descriptions.push_back({product.storeSpecificId, MetadataOf(*item)});
            }
        }
        if (descriptions.empty()) {
            m_Callback->OnSetupFailed(InitializationFailureReason::NoProductsAvailable);
            co_return;
        }
        m_Callback->OnProductsRetrieved(std::move(descriptions));
        // What was paid and never finished, in the order paid.
        const std::vector<TestStoreLedger::Purchase> pending = Service<TestStoreLedger>().Pending();
        // The loop runs over a copy, because the receiver may finish a purchase inside the
        // callback, and FinishTransaction then erases from the ledger's own vector.
        for (const TestStoreLedger::Purchase& purchase : pending) {
            m_Callback->OnPurchaseSucceeded(purchase.storeSpecificId,
                                            TestStoreReceipt(purchase.transactionId), purchase.transactionId);
        }
    }

    void Answer(const std::string& storeSpecificId, bool bought) {
        // Cleared before any callback, so that a receiver which starts another purchase at once is
        // not refused as having one pending.
        m_Sheet = nullptr;
        if (!bought) {
            m_Callback->OnPurchaseFailed(
                {storeSpecificId, PurchaseFailureReason::UserCancelled, "The player cancelled the purchase"});
            return;
        }
        const std::string transactionId = Service<Random>().NewGuid().ToString();
        try {
            // The entry is kept before success is reported, so a run that ends in between still
            // delivers the purchase later. If it cannot be kept, the purchase fails.
            Service<TestStoreLedger>().Add({transactionId, storeSpecificId});
        } catch (const std::exception& error) {
            Log::Error("The test store could not keep the purchase: {0}", error.what());
            m_Callback->OnPurchaseFailed({storeSpecificId, PurchaseFailureReason::Unknown, error.what()});
            return;
        }
        m_Callback->OnPurchaseSucceeded(storeSpecificId, TestStoreReceipt(transactionId), transactionId);
    }

    // Not owned, and used without a check, so it must be set first and outlive its use here.
    IStoreCallback* m_Callback = nullptr;
    Handle<TestStoreSheet> m_Sheet;
    TaskGroup m_Tasks;
};

}  // namespace

// Built from the id alone, so a purchase delivered again carries the same receipt as the first
// time.
std::string TestStoreReceipt(std::string_view transactionId) {
    Json receipt = Json::Object{};
    receipt.Set("Store", TestStoreModule::kStoreName);
    receipt.Set("TransactionID", transactionId);
    receipt.Set("Payload", "");
    return receipt.Dump();
}

TestStoreModule& TestStoreModule::Instance() {
    return Service<TestStoreModule>();
}

std::unique_ptr<IStore> TestStoreModule::CreateStore() {
    return std::make_unique<TestStore>();
}

// Fills both caches before the store is used. An unreadable price list throws out of the task here
// rather than in the middle of a purchase.
Task<> TestStoreModule::InitializeServices() {
    Service<PriceList>().Items();
    Service<TestStoreLedger>().Pending();
    co_return;
}

}  // namespace quoffles::Store
