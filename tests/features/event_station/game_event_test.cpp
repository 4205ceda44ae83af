/*
 * Checks the fair's own state without the service: its lifetime, order slots, speed-up price,
 * levels, mail gifts and JSON form. Each test creates an event from the fixture's row, moves the
 * clock and calls the event directly. The event reads its limits and prices from that row and
 * keeps progress, counters and start times itself. Only that progress goes into the JSON, so an
 * event read back has no row until one is attached.
 */
#include "features/event_station/game_event.h"

#include <gtest/gtest.h>

#include "core/clock/game_clock.h"
#include "engine/data/json_form.h"
#include "tests/support/engine_test.h"

namespace quoffles::EventStation {
namespace {

constexpr int kStart = 1'700'000'000;

/// An event of five levels that began at kStart and lasts a day, on a clock that the test moves.
class GameEventTest : public EngineTest {
protected:
    // Events refer to this row and do not copy it, as the end of the mail gift test shows, so it
    // has to outlive them. A change made here reaches an event that already exists.
    Data::GameEventItem row;

    GameEventTest() {
        Utils::InitializeServerTime(kStart, false);
        row.id = 7;
        row.startDate = kStart;
        row.duration = 86400;
        row.currency = "ScaryCoins";
        row.maxLevel = 5;
        row.buildingLevel = 2;
        row.ordersSpeeduper = {{"ra_pumpkin", 1}, {"ra_pumpkin", 3}};
        row.ordersGoldSpeeduper = 9;
        // Level n asks for 2n orders and pays n coins, so a wrong row shows up in both numbers:
        // level 3 means 6 orders and 3 coins.
        for (int level = 1; level <= 5; ++level)
            row.levels.push_back({level, level * 2, {}, {{"Coins", level}}});
    }

    void Pass(double seconds) { m_Device.Skip(seconds); }
    // The kind serves as a name that tells orders apart; the goods are the same and there is no
    // reward.
    static Order AnOrder(std::string kind) {
        return Order(std::move(kind), std::vector<NKind>{{"fr_a", 1}}, {});
    }
};

TEST_F(GameEventTest, RunsUntilItsLastSecondAndNoLonger) {
    EXPECT_TRUE(IsNullOrFinished(nullptr));
    const GameEvent event = GameEvent::Create(row, 1, {}, 4, 600);
    Pass(86399);
    EXPECT_EQ(event.TimeUntilFinish(), 1);
    EXPECT_FALSE(IsNullOrFinished(&event));
    // The end is exclusive: at exactly kStart + 86400 the event is over.
    Pass(1);
    EXPECT_TRUE(event.IsFinished());
    Pass(10000);
    // The time left stops at zero and does not go negative.
    EXPECT_EQ(event.TimeUntilFinish(), 0);
    EXPECT_EQ(event.FinishTime(), kStart + 86400);
    // The 2 agrees with the row's buildingLevel; the event's own level is 1.
    EXPECT_EQ(GameEventExtensions::IconNameDefault(event), "event2");
    EXPECT_EQ(GameEventExtensions::IconNameForShop(event), "event_shop2");
}

TEST_F(GameEventTest, TheSlotsFillEmptyAndStartTheWaitForTheNextOrder) {
    GameEvent event = GameEvent::Create(row, 1, {AnOrder("a"), AnOrder("b")}, 4, 600);
    Pass(5);
    // The flag marks an order brought by a speed-up. One slot stays free after it, so the wait
    // runs from this moment, kStart + 5.
    event.AddOrder(AnOrder("c"), true);
    EXPECT_EQ(event.CooldownStartTime(), kStart + 5);
    EXPECT_EQ(event.TimeUntilNewOrder(), 600);
    // The fourth order fills the board, which ends the wait.
    event.AddOrder(AnOrder("d"), false);
    EXPECT_EQ(event.CooldownStartTime(), 0);
    // Full: neither the order nor its speed-up counts.
    event.AddOrder(AnOrder("e"), true);
    EXPECT_EQ(event.Orders().size(), 4u);
    EXPECT_EQ(event.SpeeduperCounter(), 1);

    Pass(10);
    // Sent from the middle and then from the front, at 15 and 25 seconds. The wait keeps the time
    // of the first.
    event.SendOrder(event.Orders()[1]);
    EXPECT_EQ(event.CooldownStartTime(), kStart + 15);
    Pass(10);
    event.SendOrder(event.Orders()[0]);
    EXPECT_EQ(event.CooldownStartTime(), kStart + 15);
    EXPECT_EQ(event.SentOrdersCount(), 2);
    EXPECT_THROW(event.SendOrder(AnOrder("z")), std::invalid_argument);
    // The unknown order was refused without touching the board or its two remaining orders.
    EXPECT_EQ(event.Orders().size(), 2u);

    event.ResetAllOrders();
    EXPECT_TRUE(event.Orders().empty());
    EXPECT_EQ(event.CooldownStartTime(), 0);
}

TEST_F(GameEventTest, TheSpeedupClimbsItsStepsAndStaysOnTheLast) {
    // Nine slots leave room for the seven orders below, so that none is turned away uncounted.
    GameEvent event = GameEvent::Create(row, 1, {}, 9, 600);
    EXPECT_EQ(event.Speeduper(), (NKind{"ra_pumpkin", 1}));
    for (int i = 0; i < 7; ++i) event.AddOrder(AnOrder(std::to_string(i)), true);
    // Seven speed-ups against two steps: the price stays on the last step and does not run past
    // the list.
    EXPECT_EQ(event.Speeduper(), (NKind{"ra_pumpkin", 3}));
    EXPECT_EQ(event.GoldSpeeduper(), (NKind{"Gold", 9}));
    event.ResetSpeeduperCounter();
    EXPECT_EQ(event.Speeduper(), (NKind{"ra_pumpkin", 1}));
}

TEST_F(GameEventTest, TheRewardIsPendingExactlyWhenTheNextLevelsOrdersAreSent) {
    GameEvent event = GameEvent::Create(row, 2, {}, 9, 600);
    for (int i = 0; i < 6; ++i) event.AddOrder(AnOrder(std::to_string(i)), false);
    // Level 3's row asks for 6 orders, so five must not be enough.
    for (int i = 0; i < 5; ++i) event.SendOrder(event.Orders().front());
    EXPECT_FALSE(event.IsPendingRewardPickup());
    event.SendOrder(event.Orders().front());
    EXPECT_TRUE(event.IsPendingRewardPickup());
    EXPECT_EQ(event.LevelupReward(), (std::vector<NKind>{{"Coins", 3}}));
    event.LevelUp();
    EXPECT_EQ(event.Level(), 3);
    // The count starts again at zero, against level 4's 4 x 2 orders.
    EXPECT_EQ(event.NextLevelProgress(), (Progress{0, 8}));

    // LevelUp does not check the orders itself: these two calls climb from 3 to 5 with none sent.
    // Callers have to ask IsPendingRewardPickup first.
    event.LevelUp();
    event.LevelUp();
    EXPECT_TRUE(event.MaxLevelReached());
    EXPECT_FALSE(event.IsPendingRewardPickup());
    EXPECT_EQ(event.NextLevelData(), nullptr);
    // At the last level there is no next row to measure against, so MaxLevelReached has to be
    // checked before asking for progress.
    EXPECT_THROW(event.NextLevelProgress(), std::logic_error);
}

TEST_F(GameEventTest, MailGiftsWaitTheirCooldownsUpToTheDailyLimit) {
    row.mailGifts = {{"ra_pumpkin", 2}};
    row.mailGiftsProbs = {1};
    row.mailGiftsDailyLimit = 3;
    // The wait grows with the gifts sent: 600 seconds after the first, 1800 after the second. The
    // third reaches the daily limit.
    row.mailGiftsCooldown = {600, 1800};
    row.mailGiftsNPC = "npc_raccoon";
    GameEvent event = GameEvent::Create(row, 1, {}, 4, 600);
    const auto first = event.PrepareMailboxGift();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, std::pair(NKind{"ra_pumpkin", 2}, std::string("npc_raccoon")));
    event.OnSendMailboxGift();
    Pass(599);
    EXPECT_FALSE(event.PrepareMailboxGift());
    Pass(1);
    ASSERT_TRUE(event.PrepareMailboxGift());
    event.OnSendMailboxGift();
    Pass(1799);
    EXPECT_FALSE(event.PrepareMailboxGift());
    Pass(1);
    ASSERT_TRUE(event.PrepareMailboxGift());
    event.OnSendMailboxGift();
    Pass(100000);
    // More than a day has passed and the limit still holds, so time alone does not lift it; the
    // reset has to be called.
    EXPECT_FALSE(event.PrepareMailboxGift());
    event.ResetMailboxGiftDailyRestrictions();
    EXPECT_TRUE(event.PrepareMailboxGift());

    row.mailGiftsDailyLimit = 0;
    EXPECT_FALSE(event.PrepareMailboxGift());
}

TEST_F(GameEventTest, ItsJsonKeepsTheProgressAndEvent12GoesOnAs23) {
    GameEvent event = GameEvent::Create(row, 3, {AnOrder("a")}, 4, 600);
    event.SetID(12);
    // A gift counts as sent through this call alone, without one having been prepared.
    event.OnSendMailboxGift();
    auto read = FromJsonText<GameEvent>(ToJsonText(event));
    EXPECT_FALSE(read.HasData());
    EXPECT_THROW(read.Item(), std::logic_error);
    EXPECT_EQ(read.Level(), 3);
    EXPECT_EQ(read.Orders(), event.Orders());
    EXPECT_EQ(read.MaxOrdersCount(), 4);
    EXPECT_EQ(read.CooldownDuration(), 600);
    EXPECT_EQ(read.MailboxSentGiftsCount(), 1);
    read.ChangeIDFrom12TO23();
    EXPECT_EQ(read.ID(), 23);
    const Json json = ToJson(event);
    // The mixed letter case is part of the saved form, and a renamed key would no longer match
    // saves already written.
    for (const char* key :
         {"sentOrdersCount", "speeduperCounter", "ID", "Level", "Orders", "CooldownDuration",
          "CooldownStartTime", "MaxOrdersCount", "MailboxGiftCooldownStartTime", "MailboxSentGiftsCount"})
        EXPECT_TRUE(json.Find(key)) << key;
}

}  // namespace
}  // namespace quoffles::EventStation
