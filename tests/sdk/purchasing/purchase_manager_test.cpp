/*
 * Drives the purchase manager from its start to confirmed purchases against two scripted modules,
 * and checks what comes out: the handler's texts, the subscribers' outcomes, the shop's record and
 * the analytics reports. A test starts the manager or switches its module, runs frames so that the
 * answers arrive, then takes what was heard. Purchases are injected through the callback of the
 * store initialised last, as a shop would report them. Handlers and subscribers follow different
 * rules, so keep the order of setting a handler, subscribing and running frames when changing a
 * test.
 */
#include "sdk/purchasing/purchase_manager.h"

#include "engine/platform/preferences.h"
#include "sdk/admin/default_admin_options.h"
#include "sdk/facade/corvane.h"
#include "sdk/purchasing/products.h"
#include "sdk/purchasing/store/confirmed_transactions.h"
#include "sdk/settings/corvane_constants.h"
#include "tests/sdk/purchasing/fake_store.h"
#include "tests/support/sdk_test.h"

namespace quoffles {
namespace {

using CVPurchasing::PurchaseManager;
using testing::ElementsAre;
using testing::IsEmpty;
using Status = PurchaseManager::InitStatus;

// The type is given once as a number and once as a name, and both must be read. Only gold_pack_2
// has an id of its own, and only at the module named Second: there it sells as second_gold_2,
// elsewhere as gold_pack_2.
constexpr std::string_view kCatalogue = R"([
    {"id": "gold_pack_1", "type": 0},
    {"id": "gold_pack_2", "type": "Consumable", "storeIDs": [{"store": "Second", "id": "second_gold_2"}]}
])";

class PurchaseManagerTest : public SdkTest {
protected:
    PurchaseManagerTest() {
        m_Shipped.Put(std::string(CVPurchasing::Products::kCatalogFile), std::string(kCatalogue));
    }

    /// The manager, with the handler, and the subscriber that notes the outcome of its initialisation.
    PurchaseManager& Make(bool withHandler = true) {
        m_Manager.emplace(m_Standard, m_Second);
        // Setting a handler removes the subscribers.
        if (withHandler) m_Manager->SetPurchaseHandler(m_Handler.Get());
        Subscribe();
        return *m_Manager;
    }

    void Subscribe() {
        m_Manager->OnInitialized.Connect(*this, [this](bool success) { m_Heard.push_back(success); });
    }

    // Leaves a connected manager with the texts and outcomes of the start already cleared, so a
    // test's first check sees only what the test itself caused.
    PurchaseManager& Ready() {
        PurchaseManager& manager = Make();
        manager.Init();
        RunFrames(3);
        EXPECT_EQ(manager.InitializationStatus(), Status::Success);
        m_Handler.Take();
        m_Heard.clear();
        return manager;
    }

    /// The store reports a purchase, and the main thread takes it in.
    void Complete(FakeModule& module, const std::string& id, const std::string& transaction) {
        module.shop.callback->OnPurchaseSucceeded(id, R"({"Store":"Fake","Payload":""})", transaction);
        RunFrames();
    }

    // Flattens the purchase events into key=value texts, with the revenue records behind them, and
    // drops partner events of other names. The records are taken out, so the next call lists only
    // what was reported in between.
    std::vector<std::string> TakeReports() {
        std::vector<std::string> reports;
        for (const auto& [name, values] : Take(AnalyticsRecord::Type::PartnerEvent)) {
            if (name != "af_purchase") continue;
            for (const auto& [key, value] : values) reports.push_back(key + "=" + value);
        }
        for (const auto& revenue : Take(AnalyticsRecord::Type::Revenue))
            reports.push_back("revenue " + revenue.name);
        return reports;
    }

    FakeModule m_Standard{"Standard"};
    FakeModule m_Second{"Second"};
    FakeHandler m_Handler;
    std::vector<bool> m_Heard;
    // Declared last and so destroyed first, while the modules, the handler and the list that its
    // subscriber writes to still exist.
    std::optional<PurchaseManager> m_Manager;
};

TEST_F(PurchaseManagerTest, ChoosesTheSecondProviderWhereTheStorePricesInRoubles) {
    for (const std::string currency : {"USD", "RUB"}) {
        SCOPED_TRACE(currency);
        // Replaces the whole record, counters and callback included. The previous round's manager
        // must be gone by now, which the reset at the end of the loop sees to.
        m_Standard.shop = {};
        m_Second.shop = {};
        m_Standard.shop.currency = currency;
        // Second prices in roubles in both rounds, so only the standard store's currency can tip
        // the choice.
        m_Second.shop.currency = "RUB";
        PurchaseManager& manager = Make();
        manager.Init();
        // The start does not show as Initializing yet, whereas a switch of module does so at once.
        EXPECT_EQ(manager.InitializationStatus(), Status::NotInitialized);
        RunFrames(4);

        const bool second = currency == "RUB";
        EXPECT_EQ(manager.InitializationStatus(), Status::Success);
        EXPECT_THAT(m_Handler.Take(), ElementsAre("initialized"));
        EXPECT_THAT(m_Heard, ElementsAre(true));
        // One store is opened to learn the prices and another to sell through. In dollars the
        // standard module makes both, which gives 2 and 0. In roubles it makes only the first, and
        // Second makes two of its own, which gives 1 and 2.
        EXPECT_EQ(m_Standard.shop.stores, second ? 1 : 2);
        EXPECT_EQ(m_Second.shop.stores, second ? 2 : 0);
        EXPECT_EQ(manager.GetProduct("gold_pack_2")->definition.storeSpecificId,
                  second ? "second_gold_2" : "gold_pack_2");
        EXPECT_FALSE(manager.GetProduct("gold_pack_9"));
        EXPECT_EQ(manager.GetProductMetadata("gold_pack_1")->isoCurrencyCode, currency);

        // Heard once: the subscribers are gone, and the handler hears again only when it is set again.
        manager.SetPurchaseHandler(m_Handler.Get());
        // No frame has run in between: an outcome already reached is told to the handler within
        // the call that sets it.
        EXPECT_THAT(m_Handler.Take(), ElementsAre("initialized"));
        EXPECT_THAT(m_Heard, ElementsAre(true));
        m_Heard.clear();
        m_Manager.reset();
    }
}

TEST_F(PurchaseManagerTest, EveryWayOfFailingToStartEndsAsFailedForTheHandlerAndTheSubscribers) {
    struct Case {
        std::string name;
        std::function<void()> breakIt;
    };
    // Each case breaks a different stage of the start. The last needs two changes, since the
    // second store is asked only when the first one prices in roubles.
    const std::vector<Case> cases = {
        {"services", [this] { m_Standard.shop.servicesFail = true; }},
        {"catalogue", [this] { m_Shipped.Put("content/store/IAPProducts.json", R"([{"id": 3}])"); }},
        {"probe", [this] { m_Standard.shop.setupFails = true; }},
        {"second probe",
         [this] {
             m_Standard.shop.currency = "RUB";
             m_Second.shop.setupFails = true;
         }},
    };
    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.name);
        m_Standard.shop = {};
        m_Second.shop = {};
        // Put back in every round, because the catalogue case overwrites it and the cases after
        // that need it whole.
        m_Shipped.Put(std::string(CVPurchasing::Products::kCatalogFile), std::string(kCatalogue));
        broken.breakIt();
        PurchaseManager& manager = Make();
        manager.Init();
        RunFrames(4);

        EXPECT_EQ(manager.InitializationStatus(), Status::Failed);
        EXPECT_THAT(m_Handler.Take(), ElementsAre("failed"));
        EXPECT_THAT(m_Heard, ElementsAre(false));
        EXPECT_FALSE(manager.TryMakePurchase("gold_pack_1"));
        m_Heard.clear();
        m_Manager.reset();
        TakeLog(LogType::Error);
        TakeLog(LogType::Warning);
    }
}

TEST_F(PurchaseManagerTest, AFailedConnectionIsReportedAndALaterSwitchMayStillSucceed) {
    PurchaseManager& manager = Ready();
    m_Standard.shop.setupFails = true;
    // Switching to the module already in use connects anew, and the earlier success does not
    // survive if that connection fails.
    manager.SwitchPurchasingModule(m_Standard);
    RunFrames(2);
    EXPECT_EQ(manager.InitializationStatus(), Status::Failed);
    EXPECT_THAT(TakeErrorReports(),
                ElementsAre("[PURCHASING] IAP Initialization failed: PurchasingUnavailable"));
    EXPECT_THAT(m_Handler.Take(), ElementsAre("failed"));
    TakeLog(LogType::Error);

    m_Standard.shop.setupFails = false;
    manager.SwitchPurchasingModule(m_Standard);
    // True before any frame has run, although the attempt before this one ended as Failed.
    EXPECT_TRUE(manager.Initializing());
    RunFrames(2);
    EXPECT_EQ(manager.InitializationStatus(), Status::Success);
    EXPECT_THAT(m_Handler.Take(), ElementsAre("initialized"));
}

TEST_F(PurchaseManagerTest, AHandlerHearsTheOutcomeThatEndedBeforeItCame) {
    // Set while initialising: the subscribers go unheard, and the handler hears the end.
    PurchaseManager& manager = Make(false);
    manager.Init();
    RunFrames(4);
    EXPECT_THAT(m_Heard, ElementsAre(true));
    m_Heard.clear();
    // A subscriber is dropped after it has heard one outcome, so the next connection needs a new
    // subscription.
    Subscribe();
    manager.SwitchPurchasingModule(m_Standard);
    // The switch is still under way, so the subscription just made is removed before there is an
    // outcome to hear.
    manager.SetPurchaseHandler(m_Handler.Get());
    RunFrames(3);
    EXPECT_THAT(m_Handler.Take(), ElementsAre("initialized"));
    EXPECT_THAT(m_Heard, IsEmpty());

    // Purchases that come without a handler wait for one, in order.
    manager.SetPurchaseHandler(nullptr);
    Complete(m_Standard, "gold_pack_2", "t1");
    Complete(m_Standard, "gold_pack_1", "t2");
    // A purchase is finished only after a handler has accepted it, so both stay open at the shop
    // while they wait.
    EXPECT_THAT(m_Standard.shop.finished, IsEmpty());
    manager.OnInitialized.Connect(*this, [this](bool success) { m_Heard.push_back(success); });
    // This time the outcome already stands, so the subscriber does hear it. The handler gets the
    // outcome first and then the purchases, t1 before t2, all within this call.
    manager.SetPurchaseHandler(m_Handler.Get());
    EXPECT_THAT(m_Handler.Take(),
                ElementsAre("initialized", "bought gold_pack_2 t1", "bought gold_pack_1 t2"));
    EXPECT_THAT(m_Heard, ElementsAre(true));
    EXPECT_THAT(m_Standard.shop.finished, ElementsAre("t1", "t2"));
}

TEST_F(PurchaseManagerTest, AHandlerSetAfterAFailureHearsItAndQueuedPurchasesWait) {
    PurchaseManager& manager = Make(false);
    manager.Init();
    RunFrames(3);
    Complete(m_Standard, "gold_pack_1", "t1");
    manager.SwitchPurchasingModule(m_Standard);
    // Still takes effect after the switch, because the fake store reads the flag a frame after it
    // is asked.
    m_Standard.shop.setupFails = true;
    RunFrames(2);
    TakeLog(LogType::Error);

    manager.SetPurchaseHandler(m_Handler.Get());
    // Only the failure arrives. The purchase t1 is neither handed over nor finished, since the
    // last connection did not succeed.
    EXPECT_THAT(m_Handler.Take(), ElementsAre("failed"));
    EXPECT_THAT(m_Standard.shop.finished, IsEmpty());
}

TEST_F(PurchaseManagerTest, OnePurchaseRunsAtATime) {
    PurchaseManager& manager = Ready();
    EXPECT_TRUE(manager.TryMakePurchase("gold_pack_2"));
    EXPECT_FALSE(manager.TryMakePurchase("gold_pack_1"));
    EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre("TryMakePurchase while purchasing in progress"));
    EXPECT_THAT(m_Standard.shop.purchases, ElementsAre("gold_pack_2"));
    // The start of a purchase is told within the call itself, with no frame run.
    EXPECT_THAT(m_Handler.Take(), ElementsAre("started gold_pack_2"));

    m_Standard.shop.callback->OnPurchaseFailed(
        {"gold_pack_2", Store::PurchaseFailureReason::UserCancelled, "no"});
    // The manager is free for another purchase as soon as the store reports, before the frames
    // that bring the news to the handler.
    EXPECT_FALSE(manager.Purchasing());
    RunFrames();
    // The message is the name of the reason; the store's own text, "no", does not reach the
    // handler.
    EXPECT_THAT(m_Handler.Take(), ElementsAre("failed gold_pack_2 UserCancelled"));

    EXPECT_TRUE(manager.TryMakePurchase("gold_pack_1"));
    Complete(m_Standard, "gold_pack_1", "t1");
    EXPECT_FALSE(manager.Purchasing());
    EXPECT_THAT(m_Handler.Take(), ElementsAre("started gold_pack_1", "bought gold_pack_1 t1"));

    // A product that the store does not offer fails at once.
    EXPECT_TRUE(manager.TryMakePurchase("gold_pack_9"));
    RunFrames();
    EXPECT_THAT(m_Handler.Take(),
                ElementsAre("started gold_pack_9", "failed gold_pack_9 ProductUnavailable"));
    TakeLog(LogType::Warning);

    manager.SetPurchaseHandler(nullptr);
    EXPECT_FALSE(manager.TryMakePurchase("gold_pack_1"));
    EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre("TryMakePurchase but Handler not initialized"));
}

TEST_F(PurchaseManagerTest, OnlyACreditedPurchaseIsConfirmedAndReported) {
    PurchaseManager& manager = Ready();
    m_Handler.answer = false;
    Complete(m_Standard, "gold_pack_1", "t1");
    EXPECT_THAT(m_Handler.Take(), ElementsAre("bought gold_pack_1 t1"));
    // Refused by the handler, t1 stays open at the shop and no revenue is reported for it.
    EXPECT_THAT(m_Standard.shop.finished, IsEmpty());
    EXPECT_THAT(TakeReports(), IsEmpty());

    m_Handler.answer = true;
    Complete(m_Standard, "gold_pack_2", "t2");
    // Further frames let the reports go out before they are read.
    RunFrames();
    EXPECT_THAT(m_Standard.shop.finished, ElementsAre("t2"));
    EXPECT_THAT(TakeReports(), ElementsAre("af_currency=USD", "af_revenue=1.99", "af_quantity=1",
                                           "af_content_type=gold_pack_2", "revenue gold_pack_2"));

    // An admin's purchases are credited and confirmed, and reported only where the admin asks for it.
    Corvane::SetAdmin(true);
    Complete(m_Standard, "gold_pack_1", "t3");
    RunFrames();
    EXPECT_THAT(m_Standard.shop.finished, ElementsAre("t2", "t3"));
    EXPECT_THAT(TakeReports(), IsEmpty());
    Service<Preferences>().SetInt(CorvaneConstants::kAdminPanelSendStatisticsKey, 1);
    Complete(m_Standard, "gold_pack_1", "t4");
    RunFrames();
    EXPECT_THAT(TakeReports(), testing::Contains("revenue gold_pack_1"));
    // The product does not hold on to the transaction of a purchase once it is credited and
    // confirmed.
    EXPECT_THAT(manager.GetProduct("gold_pack_1")->transactionID, IsEmpty());
}

TEST_F(PurchaseManagerTest, APurchaseListedAgainAfterItsConfirmationIsOnlyFinishedAgain) {
    Ready();
    Complete(m_Standard, "gold_pack_1", "t1");
    EXPECT_THAT(m_Handler.Take(), ElementsAre("bought gold_pack_1 t1"));
    EXPECT_THAT(m_Standard.shop.finished, ElementsAre("t1"));

    // The shop missed the confirmation, and lists the purchase as owned at the next start, beside one
    // that was never credited.
    m_Manager.reset();
    Relaunch();
    StartSdk();
    m_Standard.shop = {};
    m_Standard.shop.owned = {{"gold_pack_1", {}, "receipt", "t1"}, {"gold_pack_2", {}, "receipt", "t2"}};
    PurchaseManager& manager = Make();
    manager.Init();
    RunFrames(3);
    // The record of confirmed transactions outlives the relaunch, so t1 is recognised and kept
    // from the handler, while t2 is new and gets credited.
    EXPECT_THAT(m_Handler.Take(), ElementsAre("initialized", "bought gold_pack_2 t2"));
    // t1 is finished a second time although it is not credited. The superset leaves the order and
    // any repeats open.
    EXPECT_THAT(m_Standard.shop.finished, testing::IsSupersetOf({"t1", "t2"}));

    // Delivered again, it is not credited either.
    m_Standard.shop.finished.clear();
    Complete(m_Standard, "gold_pack_2", "t2");
    EXPECT_THAT(m_Handler.Take(), IsEmpty());
    EXPECT_THAT(m_Standard.shop.finished, ElementsAre("t2"));
}

TEST_F(PurchaseManagerTest, TheFacadeHoldsAHandlerUntilPurchasingStarts) {
    Relaunch();
    // Given before there is a manager, so the facade has to keep it and pass it on once the SDK
    // starts.
    Corvane::SetPurchaseHandler(m_Handler.Get());
    EXPECT_EQ(Corvane::PurchaseManager(), nullptr);
    StartSdk();
    ASSERT_NE(Corvane::PurchaseManager(), nullptr);
    EXPECT_EQ(Corvane::PurchaseManager()->PurchaseHandler(), m_Handler.Get());
}

TEST_F(PurchaseManagerTest, TheAdminConnectsThroughTheModuleChosenAndOnlyWhenOneIsChosen) {
    PurchaseManager& manager = Ready();
    // The start has already opened stores here, so the count at the end is taken relative to this
    // one.
    const int standard = m_Standard.shop.stores;
    // With no choice made, the connection is left alone and the result is false.
    EXPECT_FALSE(DefaultAdminOptions::ChangePurchasingModule(std::nullopt, &manager));
    EXPECT_EQ(manager.InitializationStatus(), Status::Success);

    for (const bool second : {true, false}) {
        SCOPED_TRACE(second);
        EXPECT_EQ(DefaultAdminOptions::ChangePurchasingModule(second, &manager), second);
        EXPECT_EQ(manager.InitializationStatus(), Status::Initializing);
        RunFrames(2);
        EXPECT_EQ(manager.InitializationStatus(), Status::Success);
        EXPECT_EQ(manager.GetProduct("gold_pack_2")->definition.storeSpecificId,
                  second ? "second_gold_2" : "gold_pack_2");
        EXPECT_THAT(m_Handler.Take(), ElementsAre("initialized"));
    }
    // A switch opens a single store and does not look at prices first: one store for Second, and
    // one more for the standard module.
    EXPECT_EQ(m_Second.shop.stores, 1);
    EXPECT_EQ(m_Standard.shop.stores, standard + 1);
    // Before purchasing has started there is nothing to switch.
    EXPECT_TRUE(DefaultAdminOptions::ChangePurchasingModule(true, nullptr));
}

TEST(ProductsTest, ReadsTheCatalogueAndNamesWhatIsWrongWithIt) {
    const auto items = CVPurchasing::Products::ParseCatalog(kCatalogue);
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].id, "gold_pack_1");
    EXPECT_TRUE(items[0].storeIDs.empty());
    EXPECT_THAT(items[1].storeIDs,
                ElementsAre(std::pair<std::string, std::string>("Second", "second_gold_2")));
    EXPECT_EQ(CVPurchasing::Products::ParseCatalog(R"([{"id": "a", "type": "Subscription"}])")[0].type,
              Store::ProductType::Subscription);

    // An object in place of the list, a type number that is not accepted, a store entry without an
    // id, and text that breaks off. Each must end as a FormatError and not as a partly read
    // catalogue.
    for (const std::string_view bad : {R"({"id": "a"})", R"([{"id": "a", "type": 5}])",
                                       R"([{"id": "a", "type": 0, "storeIDs": [{"store": "x"}]}])", "[{"}) {
        EXPECT_THROW(CVPurchasing::Products::ParseCatalog(bad), FormatError) << bad;
    }
}

}  // namespace
}  // namespace quoffles
