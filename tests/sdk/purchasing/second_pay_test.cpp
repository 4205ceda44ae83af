/*
 * Tests the second payment provider at three levels: the bridge that turns the plug-in's messages
 * into events, the store that turns payments into purchase callbacks, and the whole manager above
 * a scripted backend. A purchase travels down to the plug-in's Pay, and its result comes back over
 * the message bus handed over at initialisation. The backend lists the catalogue and the open
 * orders, and is told which order to consume. The plug-in cannot send before it has a bus, so
 * tests initialise a bridge or run frames first.
 */
#include "engine/data/bson.h"
#include "engine/platform/preferences.h"
#include "sdk/purchasing/purchase_manager.h"
#include "sdk/purchasing/second_pay/second_pay_android.h"
#include "sdk/purchasing/second_pay/second_pay_module.h"
#include "sdk/purchasing/second_pay/second_pay_store.h"
#include "sdk/settings/corvane_constants.h"
#include "tests/sdk/backend/backend_test.h"
#include "tests/sdk/purchasing/fake_store.h"

namespace quoffles {
namespace {

using CVPurchasing::PurchaseManager;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what the bridge asks of it and, while it has an order to give, pays at once, as the provider's
/// plug-in does for a payment that goes through.
class ScriptedPlugin final : public SecondPayPlugin {
public:
    void Initialize(const std::string& metadata, int environment,
                    std::shared_ptr<SecondPayMessageBus> messageBus) override {
        calls.push_back("initialize " + metadata + " " + std::to_string(environment));
        // Only the latest bus is kept, so once a second bridge is initialised, messages no longer
        // go to the first.
        bus = std::move(messageBus);
    }
    void Pay(const std::string& productId, const std::string& metadata) override {
        calls.push_back("pay " + productId + " " + metadata);
        // Answers before Pay returns, with the product's id as the message's metadata; the
        // metadata passed to Pay is only noted. Without an order it stays silent, and the test
        // sends the answer itself.
        if (order) Send(kPaymentComplete, Message(1, "orderId", *order, productId));
    }

    // The field's name is a parameter because a success carries orderId and a failure carries
    // errorMessage.
    static Json Message(int status, std::string_view field, std::string_view value,
                        std::string_view product) {
        return Json::Object{{"statusCode", status}, {std::string(field), value}, {"metadata", product}};
    }
    // Needs the bus, so Initialize must have run before.
    void Send(std::string_view message, const Json& args) const { bus->Execute(std::string(message), args); }

    std::optional<std::string> order;
    std::vector<std::string> calls;
    std::shared_ptr<SecondPayMessageBus> bus;
};

TEST(SecondPayStoreTest, DescribesTheCatalogueWithTheFirstUnconsumedOrderOfEachProduct) {
    // Two orders are open for gold_pack_1: 42 comes first and is attached, and 43 is left out.
    // There is none for gold_pack_2, so its receipt and transaction stay empty.
    const auto descriptions = SecondPayStore::Describe(
        {{"gold_pack_1", "Gold", "Some gold", 0.99}, {"gold_pack_2", "More gold", "", 1490}},
        {{42, "gold_pack_1"}, {43, "gold_pack_1"}}, "RUB");

    ASSERT_EQ(descriptions.size(), 2U);
    EXPECT_EQ(descriptions[0].storeSpecificId, "gold_pack_1");
    // The price text is the bare number, with no currency sign and no padding: 1490 becomes
    // "1490", not "1490.00".
    EXPECT_EQ(descriptions[0].metadata.localizedPriceString, "0.99");
    EXPECT_EQ(descriptions[0].metadata.isoCurrencyCode, "RUB");
    EXPECT_EQ(descriptions[0].metadata.localizedTitle, "Gold");
    EXPECT_EQ(descriptions[0].transactionId, "42");
    // The store's receipt is the fields alone; they stand in braces by the time they are sent to
    // the backend to be consumed.
    EXPECT_EQ(descriptions[0].receipt, R"("Store": "YPay", "TransactionID": "42", "Payload": "")");
    EXPECT_EQ(descriptions[1].metadata.localizedPriceString, "1490");
    EXPECT_THAT(descriptions[1].receipt, IsEmpty());
    EXPECT_THAT(descriptions[1].transactionId, IsEmpty());
}

/// The store reports to this.
class FakeCallback final : public Store::IStoreCallback {
public:
    void OnSetupFailed(Store::InitializationFailureReason reason) override {
        heard.push_back(std::string("setup failed ") + std::string(Store::ToString(reason)));
    }
    void OnProductsRetrieved(std::vector<Store::ProductDescription> products) override {
        heard.push_back("products " + std::to_string(products.size()));
    }
    void OnPurchaseSucceeded(const std::string& id, const std::string& receipt,
                             const std::string& tx) override {
        heard.push_back("bought " + id + " " + tx + " " + receipt);
    }
    void OnPurchaseFailed(Store::PurchaseFailureDescription failure) override {
        heard.push_back("failed " + failure.storeSpecificId + " " +
                        std::string(Store::ToString(failure.reason)) + " " + failure.message);
    }

    std::vector<std::string> heard;
};

/// The device's store prices in roubles, so the game sells through the provider, whose catalogue and
/// orders the scripted backend serves.
class SecondPayBackendTest : public BackendTest {
protected:
    // The plug-in is provided before the session starts. The session's text, s1, is what the
    // plug-in is later initialised with.
    SecondPayBackendTest() : m_Plugin(Provide<SecondPayPlugin, ScriptedPlugin>()) {
        m_Standard.shop.currency = "RUB";
        StartWithSession("s1");
    }

    void ListOrders(std::vector<int> orders) {
        // The orders are captured by value, since the answer is built when a request comes, after
        // this call has returned. Calling this again changes what later requests are told.
        m_Http.On("/purchases/catalog").Answer([orders](const HttpRequest&) {
            // Starts as an array, so that no orders gives an empty list and not a null.
            Json purchases = Json::Array{};
            for (const int order : orders)
                purchases.Append(Json::Object{{"order_id", order}, {"product_id", "gold_pack_1"}});
            return Signed(Json::Object{{"catalog", Json::Array{Json::Object{{"product_id", "gold_pack_1"},
                                                                            {"title", "Gold"},
                                                                            {"description", "Some gold"},
                                                                            {"price", 89.0}}}},
                                       {"purchases", std::move(purchases)},
                                       {"currency", "RUB"},
                                       {"datetime", Timestamp{1'700'000'000'000}}});
        });
    }

    PurchaseManager& Start() {
        m_Manager.emplace(m_Standard, SecondPayModule::Instance());
        // Must come before the subscription, because setting a handler removes the subscribers.
        m_Manager->SetPurchaseHandler(m_Handler.Get());
        m_Manager->OnInitialized.Connect(*this, [this](bool success) { m_Heard.push_back(success); });
        m_Manager->Init();
        // Long enough for the standard store's answer and then the backend's. The status is not
        // checked here, because one test starts into a failure on purpose.
        RunFrames(8);
        return *m_Manager;
    }

    // Looks through the requests recorded so far, so the counts add up: one consume request, then
    // two after the retry.
    std::vector<Json> Sent(std::string_view path) const {
        std::vector<Json> bodies;
        for (const HttpRequest& request : m_Http.requests) {
            if (request.url.ends_with(path)) bodies.push_back(BodyOf(request));
        }
        return bodies;
    }

    ScriptedPlugin& m_Plugin;
    FakeModule m_Standard{"Standard"};
    FakeHandler m_Handler;
    // Events of any bridge made here land in the same list, so an empty list means that none of
    // them was reached.
    std::shared_ptr<SecondPayAndroid> MakeBridge() {
        auto bridge = std::make_shared<SecondPayAndroid>();
        bridge->PaymentCompleted = [this](const SuccessPaymentResponse& r) {
            m_Events.push_back("completed " + r.OrderId + " " + r.ProductId);
        };
        bridge->PaymentFailed = [this](const FailurePaymentResponse& r) {
            m_Events.push_back("failed " + std::to_string(static_cast<int>(r.Status)) + " " + r.ErrorMessage +
                               " " + r.ProductId);
        };
        return bridge;
    }

    std::vector<bool> m_Heard;
    std::vector<std::string> m_Events;
    std::optional<PurchaseManager> m_Manager;
};

TEST_F(SecondPayBackendTest, CarriesThePluginsMessagesAndIgnoresWhatItDoesNotKnow) {
    const auto bridge = MakeBridge();
    bridge->Initialize("session", SecondPayEnvironment::Sandbox);
    bridge->Pay("gold_pack_1", "payload");
    EXPECT_THAT(m_Plugin.calls, ElementsAre("initialize session 1", "pay gold_pack_1 payload"));

    m_Plugin.Send(SecondPayPlugin::kPaymentComplete,
                  ScriptedPlugin::Message(1, "orderId", "42", "gold_pack_1"));
    m_Plugin.Send(SecondPayPlugin::kPaymentFailed,
                  ScriptedPlugin::Message(3, "errorMessage", "no", "gold_pack_2"));
    m_Plugin.Send("Other", ScriptedPlugin::Message(1, "orderId", "43", "gold_pack_1"));
    // The name is known but the body is not an object: it is dropped too, and nothing is thrown.
    m_Plugin.Send(SecondPayPlugin::kPaymentComplete, Json("not an object"));
    EXPECT_THAT(m_Events, ElementsAre("completed 42 gold_pack_1", "failed 3 no gold_pack_2"));

    // A plug-in that answers after the bridge has gone reaches no one.
    m_Events.clear();
    // The bridge is a temporary and ends with this statement, while the plug-in still holds its
    // bus. The bus does not keep the bridge alive, so order 44 finds no receiver. The first bridge
    // still exists, but the plug-in has let go of its bus.
    MakeBridge()->Initialize("other", SecondPayEnvironment::Production);
    EXPECT_EQ(m_Plugin.calls.back(), "initialize other 0");
    m_Plugin.Send(SecondPayPlugin::kPaymentComplete,
                  ScriptedPlugin::Message(1, "orderId", "44", "gold_pack_1"));
    EXPECT_THAT(m_Events, IsEmpty());
}

TEST_F(SecondPayBackendTest, TheStoreTurnsPaymentsIntoPurchasesAndCancellationsIntoTheirReason) {
    // Must be set before the store is initialised, because the environment is handed to the
    // plug-in then: 1 here, and 0 in the test that leaves the preference alone.
    Service<Preferences>().SetInt(CorvaneConstants::kIsSandbox, 1);
    SecondPayStore store;
    FakeCallback callback;
    store.Initialize(callback);
    // The store reaches the plug-in within these frames, and the messages below need the bus that
    // it hands over.
    RunFrames(3);
    EXPECT_THAT(m_Plugin.calls, ElementsAre("initialize s1 1"));

    store.Purchase({"gold_pack_1", "gold_pack_1"}, "");
    m_Plugin.Send(SecondPayPlugin::kPaymentComplete,
                  ScriptedPlugin::Message(1, "orderId", "42", "gold_pack_1"));
    // Status 2 becomes Unknown and status 3 becomes UserCancelled; the plug-in's own text is
    // passed on with both.
    m_Plugin.Send(SecondPayPlugin::kPaymentFailed,
                  ScriptedPlugin::Message(2, "errorMessage", "declined", "gold_pack_1"));
    m_Plugin.Send(SecondPayPlugin::kPaymentFailed,
                  ScriptedPlugin::Message(3, "errorMessage", "closed", "gold_pack_1"));
    EXPECT_THAT(
        callback.heard,
        ElementsAre(R"(bought gold_pack_1 42 "Store": "YPay", "TransactionID": "42", "Payload": "")",
                    "failed gold_pack_1 Unknown declined", "failed gold_pack_1 UserCancelled closed"));
}

TEST_F(SecondPayBackendTest, AnOrderThatFailedToBeConsumedIsConsumedAgainAndNeverCreditedTwice) {
    ListOrders({42});
    // The handler is credited although this request fails, so order 42 is left credited on the
    // device and still open at the backend.
    m_Http.On("/purchases/consume").Answer(500, "busy");
    PurchaseManager& manager = Start();
    EXPECT_EQ(manager.GetProductMetadata("gold_pack_1")->localizedPriceString, "89");
    EXPECT_THAT(m_Plugin.calls, testing::Contains("initialize s1 0"));
    EXPECT_THAT(m_Handler.Take(), ElementsAre("initialized", "bought gold_pack_1 42"));
    const auto consumed = Sent("/purchases/consume");
    ASSERT_EQ(consumed.size(), 1U);
    EXPECT_EQ(consumed[0]["ProductId"].AsText(), "gold_pack_1");
    EXPECT_EQ(consumed[0]["Receipt"].AsText(),
              R"({ "Store": "YPay", "TransactionID": "42", "Payload": "" })");
    EXPECT_THAT(TakeLog(LogType::Error),
                testing::Contains(
                    testing::StartsWith("[Consume purchase failed] ProductId: gold_pack_1, OrderId: 42")));

    // The backend lists it again at the next start of the store: it is consumed, not credited.
    m_Http.On("/purchases/consume").Answer([](const HttpRequest&) {
        return Signed(Json::Object{{"timestamp", Timestamp{1'700'000'000'000}}});
    });
    // The new store is given order 42 again. It is already on record as confirmed, so it leads to
    // a second consume request and no word to the handler.
    manager.SwitchPurchasingModule(SecondPayModule::Instance());
    RunFrames(4);
    EXPECT_THAT(m_Handler.Take(), ElementsAre("initialized"));
    EXPECT_EQ(Sent("/purchases/consume").size(), 2U);
    EXPECT_THAT(TakeLog(LogType::Info),
                testing::Contains("[Consume purchase success] ProductId: 'gold_pack_1', OrderId: '42'"));

    // A new payment comes back through the plug-in with the product's id as its metadata.
    ListOrders({});
    m_Plugin.order = "77";
    ASSERT_TRUE(manager.TryMakePurchase("gold_pack_1"));
    RunFrames(3);
    // The plug-in pays while TryMakePurchase is still running, yet the handler hears of the start
    // before the result.
    EXPECT_THAT(m_Handler.Take(), ElementsAre("started gold_pack_1", "bought gold_pack_1 77"));
    EXPECT_THAT(Sent("/purchases/save"), testing::SizeIs(testing::Ge(1U)));
}

TEST_F(SecondPayBackendTest, ACatalogueThatCannotBeHadEndsTheStartAsFailed) {
    // Only the provider's side fails. The standard store has already answered in roubles, and the
    // manager does not fall back to it.
    m_Http.On("/purchases/catalog").Answer(500, "down");
    PurchaseManager& manager = Start();
    EXPECT_EQ(manager.InitializationStatus(), PurchaseManager::InitStatus::Failed);
    EXPECT_THAT(m_Handler.Take(), ElementsAre("failed"));
    EXPECT_THAT(m_Heard, ElementsAre(false));
    EXPECT_THAT(
        TakeLog(LogType::Error),
        testing::Contains(testing::StartsWith("GetCatalogAndPurchases failed. ProtocolError : down")));
}

}  // namespace
}  // namespace quoffles
