/*
 * Runs the event station service against small data tables, a player and a clock that the tests
 * move by hand. Tick(true) tries to start the fair, and Tick(false) fills the board and announces
 * a fair's end, so the tests call them in that order. Deliveries take goods from the player's
 * storage and pay into coins and tokens, while free slots refill after a cooldown or for a price.
 * Other tests save, edit the saved JSON and launch a new service on it, or move from one fair to
 * the next. The last test checks the arithmetic of the order cards, which needs no service.
 */
#include "features/event_station/event_station_service.h"

#include <gtest/gtest.h>

#include "core/actions/action_bus.h"
#include "core/data/data_registry.h"
#include "core/data/events/game_events.h"
#include "core/data/items/supplies.h"
#include "features/event_station/order_cards.h"
#include "save/texts/file_crypt.h"
#include "tests/economy/player_fixture.h"

namespace quoffles::EventStation {
namespace {

// The tests read and overwrite the save here, so this must be the path that Save writes to.
constexpr const char* kSavePath = "save/event_station.sv";

/// A fair of five levels that runs for a day from now, with four slots and an hour between orders, whose
/// orders ask for one carrot line; the player starts at level 1, below the fair's level 2.
class EventStationServiceTest : public PlayerTest {
protected:
    // The numbers leave nothing to chance: the least and greatest carrot counts are both 3, so an
    // order asks for 3 carrots and its rewards can be worked out by hand. The 10 experience of
    // level 2 is what Running adds to reach the fair's level.
    EventStationServiceTest() {
        UseTable<Data::Promotions>(R"([
            {"level": 1, "experience": 0, "maxOrderSize": 1, "minDifficulty": 4, "maxDifficulty": 5},
            {"level": 2, "experience": 10, "maxOrderSize": 1, "minDifficulty": 4, "maxDifficulty": 5}])");
        UseTable<Data::Fruits>(
            R"([{"kind": "fr_carrot", "type": "Fruit", "sellPrice": "2C", "festivalMinCount": 3,
            "festivalMaxCount": 3, "festivalCurrencyCoinsReward": 2, "festivalRequiredUserLevel": 1}])");
        // These rows differ in how they leave a fair: ra_candy and ra_toffee belong to event 7 and
        // have an exchange rate, ra_ribbon belongs to it without one, and ra_wood names no event.
        UseTable<Data::RareItems>(R"([
            {"kind": "ra_wood", "type": "Wood", "sellPrice": "3C"},
            {"kind": "ra_candy", "type": "Wood", "sellPrice": "3C", "events": [7], "kcalsExchange": 0.5},
            {"kind": "ra_toffee", "type": "Wood", "sellPrice": "3C", "events": [7], "kcalsExchange": 0.5},
            {"kind": "ra_ribbon", "type": "Wood", "sellPrice": "3C", "events": [7]}])");
        UseTable<Data::Lures>(R"([{"kind": "lu_spark", "type": "Lure", "events": [7], "coinsExchange": 0}])");
        UseTable<Data::EventStationSettings>(R"([{"kind": "event_station", "orderCooldown": 3600,
            "ordersCount": 4, "newGoodsListSize": 2, "ordersLabels": ["o_basket", "o_crate"]}])");
        UseEvents(7, 8);
        AddPlayer();
    }

    /// Event `first` runs from now for a day; event `second` follows it.
    void UseEvents(int first, int second) {
        // Read once, so that the second event starts at exactly the second the first one ends, now
        // + 86400.
        const int now = Now();
        // The doubled braces are literal ones for fmt, and {0} to {3} are the two ids and the two
        // start times. Level 2 asks for 3 sent orders and pays 50 coins, which the save test
        // counts on.
        UseTable<Data::GameEvents>(fmt::format(R"([
            {{"id": {0}, "minUserLevel": 2, "startDate": {2}, "duration": 86400, "currency": "ScaryCoins",
              "currencyCoinsExchangeRate": 0.5, "coinsRewardKoef": 1.5, "difficultyKoef": 1,
              "ordersSpeeduper": ["10C", "30C"], "ordersGoldSpeeduper": 4, "maxLevel": 5,
              "baseGoods": ["fr_carrot"], "eventGoods": ["fr_carrot"], "levels": [
                {{"level": 1, "goodsProbabilities": ["basic 1"]}},
                {{"level": 2, "orders": 3, "goodsProbabilities": ["basic 1"], "reward": ["50C"]}}]}},
            {{"id": {1}, "minUserLevel": 2, "startDate": {3}, "duration": 86400, "currency": "ScaryCoins",
              "ordersSpeeduper": ["10C"], "maxLevel": 1, "baseGoods": ["fr_carrot"],
              "levels": [{{"level": 1, "goodsProbabilities": ["basic 1"]}}]}}])",
                                               first, second, now, now + 86400));
    }

    // The service is built on whatever tables and save are in place at this moment, so a test sets
    // up both before calling this.
    EventStationService& Launch() {
        auto& service = Root()
                            .AddChild("EventStation")
                            .Add<EventStationService>(DataRegistry::Get<Data::GameEvents>(),
                                                      DataRegistry::Get<Data::EventStationSettings>());
        RunFrames();
        return service;
    }

    // The save is committed before the old service goes, and the old node is destroyed and given
    // frames before the new one is added, so two services never answer at once.
    EventStationService& SaveAndRelaunch(EventStationService& service) {
        EventStationService::Save(service.GetSerializationData());
        Commit();
        service.GetNode().Destroy();
        RunFrames();
        return Launch();
    }

    /// Reaches the fair's level and lets a start attempt and a 15th frame run.
    EventStationService& Running() {
        Player::Instance()->AddResources(NKind{"Exp", 10});
        EventStationService& service = Launch();
        // This tick starts the fair with an empty board; the four orders come with the next one.
        service.Tick(true);
        service.Tick(false);
        return service;
    }

    static Storage& Held() { return Player::Instance()->GetStorage(); }
    static int Coins() { return Player::Instance()->Coins().Value(); }
};

TEST_F(EventStationServiceTest, TheFairStartsOnlyAtItsLevelAndFillsItsBoardAtOnce) {
    EventStationService& service = Launch();
    int started = 0;
    // Connected before the first tick, so a start made too early, at level 1, would be counted as
    // well.
    Service<EventStationNews>().evEventStarted.Connect(service, [&] { ++started; });
    service.Tick(true);
    EXPECT_EQ(service.Event(), nullptr);
    EXPECT_EQ(CurrentEvent(), nullptr);

    Player::Instance()->AddResources(NKind{"Exp", 10});
    service.Tick(true);
    ASSERT_TRUE(service.Event());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(CurrentEvent(), service.Event());
    EXPECT_TRUE(service.Event()->Orders().empty());
    service.Tick(false);
    ASSERT_EQ(service.Event()->Orders().size(), 4u);
    // Zero means that no wait is running, as the board has no free slot.
    EXPECT_EQ(service.Event()->CooldownStartTime(), 0);
    const Order& order = service.Event()->Orders().front();
    EXPECT_EQ(order.items(), (std::vector<NKind>{{"fr_carrot", 3}}));
    // 3 x 2 coins, and 1.5 x 3 x 2 tokens.
    EXPECT_EQ(order.reward(), (std::vector<NKind>{{"Coins", 6}, {"ScaryCoins", 9}}));
    // The same event is not started twice.
    service.Tick(true);
    EXPECT_EQ(started, 1);
}

TEST_F(EventStationServiceTest, ADeliveryPaysAndAFullBoardWaitsItsCooldownOnce) {
    EventStationService& service = Running();
    std::vector<std::string> deeds;
    Service<ActionBus>().evDeed.Connect(
        service, [&](const Deed& deed) { deeds.push_back(fmt::format("{} {}", deed.action, deed.kind)); });
    GameEvent& fair = *service.Event();
    // No carrots have been put into storage yet, and the refusal leaves the order on the board.
    EXPECT_THROW(service.SendOrder(fair.Orders().front()), std::invalid_argument);

    // Enough for two orders of 3 carrots.
    Held().SetValue("fr_carrot", 6);
    const int coins = Coins();
    m_Device.Skip(10);
    service.SendOrder(fair.Orders().front());
    EXPECT_EQ(Held().GetValue("fr_carrot"), 3);
    EXPECT_EQ(Coins(), coins + 6);
    EXPECT_EQ(Held().GetValue("ScaryCoins"), 9);
    EXPECT_EQ(deeds, (std::vector<std::string>{"ac_do_order bl_event_station"}));
    // The first delivery from a full board opens a slot and starts the wait at the current time.
    // The second, 10 seconds later, must not move that start, or frequent deliveries would keep
    // pushing the next order back.
    const int waitFrom = fair.CooldownStartTime();
    EXPECT_EQ(waitFrom, Now());
    m_Device.Skip(10);
    service.SendOrder(fair.Orders().front());
    EXPECT_EQ(fair.CooldownStartTime(), waitFrom);

    // Three hours and ten minutes bring the two free slots' orders, of the three that were due.
    m_Device.Skip(3 * 3600 + 600 - 10);
    // The wait is 11400 seconds old by now, which is three whole hours and 600 seconds over.
    EXPECT_TRUE(service.TryGeneratingOrdersAfterCooldown());
    EXPECT_EQ(fair.Orders().size(), 4u);
    Held().SetValue("fr_carrot", 9);
    for (int i = 0; i < 3; ++i) service.SendOrder(fair.Orders().front());
    // The 50 minutes are chosen to go with the 10 left over above: were the remainder carried past
    // a full board, the two would add up to an hour and bring an order. The new wait counts from
    // the first of these three deliveries instead, so one order is left.
    m_Device.Skip(50 * 60);
    EXPECT_FALSE(service.TryGeneratingOrdersAfterCooldown());
    EXPECT_EQ(fair.Orders().size(), 1u);
}

TEST_F(EventStationServiceTest, SpeedupsBringAnOrderForTheirPriceUnlessTheBoardIsFull) {
    EventStationService& service = Running();
    GameEvent& fair = *service.Event();
    const int coins = Coins();
    // With all four slots taken the call is refused before anything is charged.
    EXPECT_FALSE(service.TrySpeedingUpOrderCreation(fair.Speeduper()));
    EXPECT_EQ(Coins(), coins);

    Held().SetValue("fr_carrot", 3);
    service.SendOrder(fair.Orders().front());
    // Set after the delivery, whose 6 coins would otherwise blur the sum: 15 - 10 leaves 5.
    Player::Instance()->Coins().Set(15);
    EXPECT_TRUE(service.TrySpeedingUpOrderCreation(fair.Speeduper()));
    EXPECT_EQ(Player::Instance()->Coins().Value(), 5);
    // The next ordinary one costs the next step, which the player cannot pay: no order comes.
    EXPECT_EQ(fair.Speeduper(), (NKind{"Coins", 30}));
    Held().SetValue("fr_carrot", 3);
    // This delivery brings the coins to 5 + 6 = 11, still short of 30.
    service.SendOrder(fair.Orders().front());
    EXPECT_FALSE(service.TrySpeedingUpOrderCreation(fair.Speeduper()));
    EXPECT_EQ(fair.Orders().size(), 3u);
    // Gold keeps its price.
    Player::Instance()->Gold().Set(10);
    EXPECT_TRUE(service.TrySpeedingUpOrderCreation(fair.GoldSpeeduper()));
    EXPECT_EQ(Player::Instance()->Gold().Value(), 6);
    // The one paid with coins is the only one counted; paying with gold does not move the coin
    // price up a step.
    EXPECT_EQ(fair.SpeeduperCounter(), 1);
    m_Audit.Take();
}

TEST_F(EventStationServiceTest, NothingIsSentOrBoughtWithoutARunningFair) {
    EventStationService& service = Running();
    // A copy, so the order can still be offered after the fair has ended.
    const Order order = service.Event()->Orders().front();
    m_Device.Skip(86400);
    // Both calls fail before any tick has noticed the end, so they go by the clock and not by the
    // announcement.
    EXPECT_THROW(service.SendOrder(order), GameEventNotStartedException);
    EXPECT_THROW(service.TrySpeedingUpOrderCreation({"Coins", 10}), GameEventNotStartedException);
    int finished = 0;
    Service<EventStationNews>().evEventFinished.Connect(service, [&] { ++finished; });
    service.Tick(false);
    service.Tick(false);
    // Announced once; the finished fair stays the current one.
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(service.Event());
    EXPECT_TRUE(IsNullOrFinished(CurrentEvent()));
}

TEST_F(EventStationServiceTest, TheFairIsSavedAndReadBackOrDroppedWithoutItsRow) {
    EventStationService* service = &Running();
    Held().SetValue("fr_carrot", 9);
    for (int i = 0; i < 3; ++i) service->SendOrder(service->Event()->Orders().front());
    // Three orders sent is just what level 2 asks for.
    ASSERT_TRUE(service->Event()->IsPendingRewardPickup());
    const int coins = Coins();
    service->TakeLevelReward();
    EXPECT_EQ(Coins(), coins + 50);
    // The first call has already raised the level, so the same reward cannot be collected twice.
    EXPECT_THROW(service->TakeLevelReward(), std::logic_error);

    service = &SaveAndRelaunch(*service);
    ASSERT_TRUE(service->Event());
    EXPECT_EQ(service->Event()->Level(), 2);
    EXPECT_EQ(service->Event()->Orders().size(), 1u);
    // The addresses are compared, not the contents: a fair read from a save must point at the row
    // in the current table.
    EXPECT_EQ(&service->Event()->Item(), DataRegistry::Get<Data::GameEvents>().FindEventItem(Now()));

    struct Case {
        int savedId;
        std::optional<int> readId;
    };
    // The rows go before the service that points at them.
    service->GetNode().Destroy();
    RunFrames();
    UseEvents(23, 8);
    const Json saved = Json::Parse(FileCrypt::ReadAllText(kSavePath));
    // The table now holds 23 and 8. A saved 12 is carried over to 23, 23 is found as it is, and 99
    // has no row, so that fair is dropped.
    for (const Case& c : {Case{12, 23}, Case{23, 23}, Case{99, std::nullopt}}) {
        Json edited = saved;
        edited.Set("ID", Json(c.savedId));
        FileCrypt::WriteAllText(kSavePath, edited.Dump());
        Commit();
        service = &Launch();
        if (!c.readId) {
            EXPECT_EQ(service->Event(), nullptr) << c.savedId;
        } else {
            ASSERT_TRUE(service->Event()) << c.savedId;
            EXPECT_EQ(service->Event()->ID(), *c.readId);
            EXPECT_EQ(service->Event()->Item().id, *c.readId);
        }
        service->GetNode().Destroy();
        RunFrames();
    }
    FileCrypt::WriteAllText(kSavePath, "{not json");
    Commit();
    // A save that cannot be parsed counts as no fair, and the launch still succeeds.
    EXPECT_EQ(Launch().Event(), nullptr);
}

TEST_F(EventStationServiceTest, AFairThatEndedWhileAwayIsNotAnnouncedButStaysCurrent) {
    EventStationService* service = &Running();
    EventStationService::Save(service->GetSerializationData());
    Commit();
    service->GetNode().Destroy();
    RunFrames();
    // The fair lasts 86400 seconds, so it ended an hour before this launch.
    m_Device.Skip(90000);
    service = &Launch();
    int finished = 0;
    // The listener joins after the launch, so the count covers what the tick announces.
    Service<EventStationNews>().evEventFinished.Connect(*service, [&] { ++finished; });
    service->Tick(false);
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(service->Event());
    EXPECT_TRUE(service->Event()->IsFinished());
}

TEST_F(EventStationServiceTest, LeavingAFairBuysBackItsLeftoversAndStartsTheNext) {
    EventStationService& service = Running();
    // At the rate of 0.5 these tokens are worth 125 coins. The lure's rate is 0, so it is taken
    // away without adding to them.
    Held().SetValue("ScaryCoins", 250);
    Held().SetValue("ra_candy", 3);
    Held().SetValue("ra_toffee", 4);
    Held().SetValue("ra_ribbon", 7);
    Held().SetValue("ra_wood", 5);
    Held().SetValue("lu_spark", 2);
    const int coins = Coins();
    const int kcal = Player::Instance()->Kcal().Value();
    const auto* next = DataRegistry::Get<Data::GameEvents>().FindFirst(
        [](const Data::GameEventItem& row) { return row.id == 8; });
    // Stops the test here if row 8 is missing, since the pointer is dereferenced next.
    ASSERT_TRUE(next);
    // No dialog takes the news here, so the next fair starts at once.
    service.MigrateEvent(*next);
    EXPECT_EQ(Coins(), coins + 125);
    // 0.5 x 3 + 0.5 x 4 is 3.5, rounded down.
    EXPECT_EQ(Player::Instance()->Kcal().Value(), kcal + 3);
    for (const char* kind : {"ScaryCoins", "ra_candy", "ra_toffee", "ra_ribbon", "lu_spark"})
        EXPECT_EQ(Held().GetValue(kind), 0) << kind;
    // Kept, because its row is tied to no event.
    EXPECT_EQ(Held().GetValue("ra_wood"), 5);
    ASSERT_TRUE(service.Event());
    // The clock has not moved, so fair 8 is running although its start date is still a day away.
    EXPECT_EQ(service.Event()->ID(), 8);
    EXPECT_EQ(service.Event()->Level(), 1);
}

TEST(OrderCardsTest, TheSelectionFollowsTheBoard) {
    struct Case {
        // Orders take the cards from 0 up, and a board with room has one empty card after them.
        // With 2 orders in 4 slots the cards are 0 to 2, so a previous 3 falls back to 0; with 4
        // in 4 there is no empty card, so 4 falls back too.
        int orders, slots, previous, expected;
    };
    // After a change of the board: nothing selected, the empty card kept, a card gone past the end.
    for (const Case& c : {Case{2, 4, -1, 0}, Case{0, 4, 3, 0}, Case{1, 4, 1, 1}, Case{1, 4, 0, 0},
                          Case{3, 4, 1, 1}, Case{2, 4, 3, 0}, Case{4, 4, 4, 0}})
        EXPECT_EQ(CardAfterRefresh(c.orders, c.slots, c.previous), c.expected)
            << c.orders << " of " << c.slots << " after " << c.previous;
    // The arrows: a full board ends at its last order, one with room at its empty card.
    EXPECT_EQ(CardAfterArrow(4, 4, 3, +1), 3);
    // Card 2 is the empty one here. Another step right stays on it, and a step left from card 0
    // stays there, so the arrows do not wrap around.
    EXPECT_EQ(CardAfterArrow(2, 4, 1, +1), 2);
    EXPECT_EQ(CardAfterArrow(2, 4, 2, +1), 2);
    EXPECT_EQ(CardAfterArrow(2, 4, 2, -1), 1);
    EXPECT_EQ(CardAfterArrow(2, 4, 0, -1), 0);
}

}  // namespace
}  // namespace quoffles::EventStation
