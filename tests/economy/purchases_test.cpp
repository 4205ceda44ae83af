/*
 * Follows a bought product from the store's message to the player's gold. PurchaseDelivery offers
 * it to the registered handlers, and its answer tells the store whether the purchase is settled:
 * true once the gold is credited and saved, false to keep it pending. The tests play the store by
 * calling Succeeded with chosen transaction ids, and play a crash with Kill, which relaunches on
 * what had reached the disk. The rest covers the double gold offer, whose position is one number
 * in the player's storage.
 */
#include "core/analytics/halvorn_analytics.h"
#include "economy/purchases/bank_purchasing_handler.h"
#include "economy/purchases/credited_purchases.h"
#include "economy/purchases/gold_packs.h"
#include "economy/purchases/iap_manager.h"
#include "economy/purchases/purchase_delivery.h"
#include "economy/purchases/purchase_handlers.h"
#include "economy/storage/player_storage.h"
#include "engine/runtime/service.h"
#include "save/game_state/game_state_service.h"
#include "save/game_state/save_participants.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {
namespace {

// A purchase credits value plus bonus, so gold_pack_2 brings 110 + 10 = 120.
constexpr const char* kPacks = R"([
    {"num": 1, "productId": "gold_pack_1", "value": 20},
    {"num": 1, "productId": "gold_pack_1_double", "isDouble": true, "value": 40},
    {"num": 2, "productId": "gold_pack_2", "value": 110, "bonus": 10},
    {"num": 3, "productId": "gold_pack_3", "value": 240, "bonus": 30},
    {"num": 3, "productId": "gold_pack_3_double", "isDouble": true, "value": 480, "bonus": 30},
    {"num": 6, "productId": "gold_pack_6", "value": 2800, "bonus": 700}
])";

// The id is copied and not moved, because the next initializer still reads it. The transaction id
// is what identifies a purchase: the same one twice means a repeated delivery, a new one another
// purchase of the same pack.
PurchasedProduct Bought(std::string id, std::string transaction) {
    return {.id = id,
            .storeSpecificId = "store." + id,
            .price = 0.99,
            .isoCurrencyCode = "USD",
            .transactionId = std::move(transaction)};
}

/// The game as a purchase finds it: the player's storage, the game state, the store's facade and a delegate
/// with the bank's handler.
class PurchasesTest : public PlayerTest {
protected:
    PurchasesTest() { Launch(); }

    // Builds the whole scene and is used both for the first start and after a kill, so whatever
    // has to exist again after a relaunch belongs here or in Kill.
    void Launch() {
        UseTable<Data::GoldPacks>(kPacks);
        Service<PurchaseHandlers>().Add(std::make_unique<BankPurchasingHandler>());
        AddStorageSaveParticipants();
        Root().AddChild("PlayerStorage").Add<PlayerStorage>();
        Root().AddChild("State").Add<GameStateService>();
        m_Manager = Root().AddChild("IAPManager").Add<IAPManager>();
        Root()
            .AddChild("Backpack")
            .Add<Backpack>("save/backpack.sv", DataRegistry::Get<Data::ItemsBackpackPromotions>(),
                           DataRegistry::Get<Data::EnergyBackpackPromotions>());
        // This player runs on PlayerStorage's storage and not on the fixture's m_Storage, so tests
        // look at Stored() for what it holds.
        m_Player =
            Root().AddChild("Player").Add<Player>(PlayerStorage::Instance()->Get(), DataRegistry::Tools());
        RunFrames();
        // Drops what the start itself reported, so that later expectations see the purchases
        // alone.
        m_Audit.Take();
        TakeEvents();
        std::vector<IAPPurchasing::IPurchaseHandler*> handlers;
        for (const auto& handler : Service<PurchaseHandlers>().All()) handlers.push_back(handler.get());
        // The delegate gets plain pointers to handlers owned by the PurchaseHandlers service. It
        // is built last, and anew on each launch, so that it points at the handlers of that
        // launch.
        m_Delegate.emplace(std::move(handlers));
    }

    /// As if the process were killed now: what the open transaction staged is lost.
    void Kill() {
        // There is deliberately no Commit before this: one would save what the test means to lose.
        // The clock and the tables are set again before Launch builds objects that read them.
        RelaunchSave();
        Utils::InitializeServerTime(kNow, false);
        UseTable<Data::Promotions>(R"([{"level": 1, "experience": 0}])");
        UseTable<Data::ItemsBackpackPromotions>(R"([{"level": 1, "capacity": 20}])");
        UseTable<Data::EnergyBackpackPromotions>(R"([{"level": 1, "capacity": 10}])");
        Launch();
    }

    int Gold() { return m_Player->Gold().Value(); }
    Storage& Stored() { return PlayerStorage::Instance()->Get(); }

    Handle<IAPManager> m_Manager;
    Handle<Player> m_Player;
    std::optional<PurchaseDelivery> m_Delegate;
};

// Succeeded has to commit by itself. If it left the gold staged, the balance after Kill would be
// back at its old value.
TEST_F(PurchasesTest, APackIsCreditedWithItsBonusAndIsOnTheDiskBeforeTheStoreHearsOfIt) {
    const int before = Gold();
    EXPECT_TRUE(m_Delegate->Succeeded(Bought("gold_pack_2", "t1")));
    EXPECT_EQ(Gold(), before + 120);
    // Killed right after the answer, before the director's next commit: the gold is there.
    Kill();
    EXPECT_EQ(Gold(), before + 120);
}

// The record of a credited transaction has to reach the disk together with the gold. If only the
// gold were saved, the second t7 would credit 20 more; if only the record were, the player would
// get nothing.
TEST_F(PurchasesTest, APurchaseDeliveredAgainAfterAKillIsConfirmedWithoutASecondCredit) {
    const int before = Gold();
    ASSERT_TRUE(m_Delegate->Succeeded(Bought("gold_pack_1", "t7")));
    Kill();
    // The store never heard the answer, and brings the purchase again.
    EXPECT_TRUE(m_Delegate->Succeeded(Bought("gold_pack_1", "t7")));
    EXPECT_EQ(Gold(), before + 20);
    // Another purchase of the same pack is credited.
    EXPECT_TRUE(m_Delegate->Succeeded(Bought("gold_pack_1", "t8")));
    EXPECT_EQ(Gold(), before + 40);
}

// Answering true would settle a purchase nobody credited, so the answer is false and an event
// names the product.
TEST_F(PurchasesTest, AProductOfNoHandlerStaysWithTheStore) {
    const int before = Gold();
    EXPECT_FALSE(m_Delegate->Succeeded(Bought("bee_season1", "t2")));
    EXPECT_EQ(Gold(), before);
    EXPECT_EQ(TakeEvents("InAppPurchaseError: Unhandled product"),
              (std::vector<EventParameters>{{{"product", "bee_season1"}}}));
}

// With saving switched off, gold given now could be lost after the store was told it is settled.
// Nothing is credited, and the purchase can be delivered again later.
TEST_F(PurchasesTest, GoldThatCannotBeSavedNowWaitsWithTheStore) {
    GameStateService::Instance()->SaveEnabled = false;
    const int before = Gold();
    EXPECT_FALSE(m_Delegate->Succeeded(Bought("gold_pack_1", "t3")));
    EXPECT_EQ(Gold(), before);
}

// Buying the pack at the offer's position, plain or double, moves it one on: 3 becomes 4. Buying
// pack 2 at position 3 leaves it. After 6 comes 7, which stands for no offer, and from there it
// moves no further.
TEST_F(PurchasesTest, TheDoubleGoldOfferMovesOnOnlyWhenItsPackIsBought) {
    const struct {
        std::optional<int> position;
        std::string product;
        int stored;
    } cases[] = {
        {3, "gold_pack_3", 4}, {3, "gold_pack_3_double", 4},     {3, "gold_pack_2", 3},
        {6, "gold_pack_6", 7}, {std::nullopt, "gold_pack_6", 7}, {1, "gold_pack_1_double", 2},
    };
    int transaction = 0;
    for (const auto& c : cases) {
        m_Manager->SetDoubleGoldPackNumber(c.position);
        // A fresh transaction id for each row, since a repeated one would be taken for a delivery
        // already credited and the offer would not move.
        m_Delegate->Succeeded(Bought(c.product, "c" + std::to_string(++transaction)));
        EXPECT_EQ(Stored().GetValue(IAPManager::k_DoubleGoldPosition), c.stored) << c.product;
    }
}

// Reading is lenient and writing is strict. A missing entry reads as 1, a stored 0 as 0, and
// anything above 6 as none; the setter refuses both 0 and 7, and takes nullopt for none, which it
// stores as 7.
TEST_F(PurchasesTest, TheDoubleGoldPositionReadsOneWhenAbsentAndNoneBeyondSix) {
    EXPECT_EQ(m_Manager->GetDoubleGoldPackNumber(), 1);
    const struct {
        int stored;
        std::optional<int> read;
    } cases[] = {{7, std::nullopt}, {6, 6}, {0, 0}, {12, std::nullopt}};
    for (const auto& c : cases) {
        Stored().SetValue(IAPManager::k_DoubleGoldPosition, c.stored);
        EXPECT_EQ(m_Manager->GetDoubleGoldPackNumber(), c.read) << c.stored;
    }
    m_Manager->SetDoubleGoldPackNumber(std::nullopt);
    EXPECT_EQ(Stored().GetValue(IAPManager::k_DoubleGoldPosition), 7);
    // A known value goes in first, so that the check after the two refused calls can tell that
    // neither wrote anything.
    m_Manager->SetDoubleGoldPackNumber(2);
    EXPECT_THROW(m_Manager->SetDoubleGoldPackNumber(7), std::out_of_range);
    EXPECT_THROW(m_Manager->SetDoubleGoldPackNumber(0), std::out_of_range);
    EXPECT_EQ(Stored().GetValue(IAPManager::k_DoubleGoldPosition), 2);

    // The valley found on the game server brings its own, through the port of the farm switch.
    const auto& pack = Port<DoubleGoldPack>::Get();
    ASSERT_TRUE(pack);
    // The port and the manager share one stored position, so a value set through the port is at
    // once the one in the player's storage.
    pack->SetDoubleGoldPackNumber(5);
    EXPECT_EQ(Stored().GetValue(IAPManager::k_DoubleGoldPosition), 5);
    EXPECT_EQ(pack->GetDoubleGoldPackNumber(), 5);
}

}  // namespace
}  // namespace quoffles
