// The fair of the event station played by taps: once the player has reached the fair's level the calendar's
// fair starts and fills its board, the booth's ruins are rebuilt through the workshop, its tap opens the
// board, orders are delivered with the goods held and one is bought for gold, the level's gift box is tapped
// open and taken, and the fair is found as it was left after a quit.

#include "economy/player/player.h"
#include "features/event_station/event_station_dialog.h"
#include "features/event_station/event_station_service.h"
#include "tests/driver/visible_widgets.h"
#include "tests/play/timed_buildings_play.h"
#include "ui/floating/fade_away_behaviour.h"

namespace quoffles {
namespace {

using EventStation::EventStationDialog;
using EventStation::EventStationService;
using EventStation::GameEvent;

class EventStationPlayTest : public TimedBuildingPlayTest {
protected:
    static Building& TheBooth() { return TheBuilding<Building>(EventStationService::kBuildingKind); }
    static GameEvent* Fair() { return EventStationService::Instance()->Event(); }
    static bool BoardShown() { return DialogManager::IsDialogOpen<ShowEventStation>(); }
    static EventStationDialog& TheDialog() { return *DialogManager::GetDialog<EventStationDialog>(); }

    /// Selects the first card, holds the goods of its order and delivers it with the button.
    static void DeliverFirst(Driver& driver) {
        driver.Tap("OrderCard0");
        driver.Wait(0.5);
        const Order* order = TheDialog().SelectedOrder();
        ASSERT_TRUE(order);
        for (const NKind& line : order->items())
            Player::Instance()->GetStorage().SetValue(line.kind, line.count);
        driver.Wait(0.5);
        // What it takes and gives rises from the button, not from the middle of the screen, and fades before
        // it reaches the fair's bar.
        const Rect button = FindVisibleWidgets("Send").at(0).rect;
        const float bar = FindVisibleWidgets("Progress").at(0).rect.min.y;
        driver.Tap("Send");
        int seen = 0;
        for (int frame = 0; frame < 10; ++frame) {
            driver.Wait(0.1);
            for (const VisibleWidget& widget : ListVisibleWidgets()) {
                // Those of the delivery float with the dialog; news of other things may come too.
                if (!widget.node->FindInParents<FadeAwayBehaviour>() ||
                    !widget.node->IsWithin(TheDialog().GetNode()))
                    continue;
                ++seen;
                EXPECT_LT(widget.rect.max.y, bar) << widget.text << " crosses the bar";
                if (frame == 0)
                    EXPECT_LT(std::abs(widget.rect.Center().y - button.Center().y), 2 * button.Height())
                        << widget.text << " starts away from the button";
            }
        }
        EXPECT_GT(seen, 0) << "the delivery shows what it brings";
    }
};

TEST_F(EventStationPlayTest, AFairIsPlayedFromTheRebuiltBoothAndKeptAcrossAQuit) {
    Driver& driver = Boot();
    // Below the fair's level nothing starts, whatever the calendar says.
    driver.Wait(6);
    EXPECT_EQ(Fair(), nullptr);
    GiveForTheRepair();
    Player::Instance()->AddResources(NKind{"Exp", 150});
    driver.Wait(1);
    CloseLevelUps(driver);
    driver.WaitUntil([] { return Fair() && Fair()->Orders().size() == 4u; }, 20);
    EXPECT_EQ(Fair()->Level(), 1);
    EXPECT_GT(Fair()->TimeUntilFinish(), 0);

    RebuildThroughTheWorkshop(driver, TheBooth());
    driver.Wait(1);
    Shot("event_station_booth");
    TapOn(driver, TheBooth());
    driver.WaitUntil(BoardShown);
    driver.Wait(1);
    Shot("event_station_board");
    EXPECT_EQ(TheDialog().SelectedCardIndex(), 0);

    // A delivery pays the order's reward, tokens among them, and counts towards the next level.
    Storage& storage = Player::Instance()->GetStorage();
    const Order first = Fair()->Orders().front();
    const int coins = Player::Instance()->Coins().Value();
    // Upright, where the middle of the screen lies under the bar.
    driver.Resize({540, 960});
    driver.Wait(1);
    DeliverFirst(driver);
    EXPECT_EQ(Fair()->Orders().size(), 3u);
    EXPECT_EQ(Fair()->NextLevelProgress(), (Progress{1, 3}));
    EXPECT_EQ(Player::Instance()->Coins().Value(), coins + first.reward()[0].count);
    EXPECT_EQ(storage.GetValue("ScaryCoins"), first.reward()[1].count);

    // The empty card offers a new order at once; the gold one brings it and selects it.
    driver.Tap("OrderCard3");
    driver.Wait(0.5);
    EXPECT_EQ(TheDialog().SelectedOrder(), nullptr);
    Shot("event_station_empty_card");
    const int gold = Player::Instance()->Gold().Value();
    driver.Tap("GoldSpeedup");
    driver.Wait(1);
    EXPECT_EQ(Fair()->Orders().size(), 4u);
    EXPECT_EQ(Player::Instance()->Gold().Value(), gold - Fair()->GoldSpeeduper().count);
    EXPECT_EQ(TheDialog().SelectedCardIndex(), 3);

    // Two more reach level 2, whose gift box is tapped open item by item and taken.
    DeliverFirst(driver);
    DeliverFirst(driver);
    ASSERT_TRUE(TheDialog().ShowsGiftbox());
    const std::vector<NKind> reward = Fair()->LevelupReward();
    for (std::size_t i = 0; i < reward.size(); ++i) {
        driver.Tap("Giftbox");
        driver.Wait(0.8);
    }
    EXPECT_EQ(TheDialog().ShownRewardItems(), static_cast<int>(reward.size()));
    Shot("event_station_giftbox");
    const int coinsBefore = Player::Instance()->Coins().Value();
    driver.Tap("TakeReward");
    driver.Wait(1);
    EXPECT_EQ(Fair()->Level(), 2);
    EXPECT_FALSE(TheDialog().ShowsGiftbox());
    EXPECT_EQ(Player::Instance()->Coins().Value(), coinsBefore + reward[0].count);
    driver.Back();
    driver.Wait(1);

    // Quit and come back: the level, the board and the tokens are as they were.
    const int tokens = storage.GetValue("ScaryCoins");
    const std::size_t orders = Fair()->Orders().size();
    driver.Relaunch(5);
    WaitForTheValley();
    ASSERT_TRUE(Fair());
    EXPECT_EQ(Fair()->Level(), 2);
    EXPECT_EQ(Fair()->Orders().size(), orders);
    EXPECT_EQ(Player::Instance()->GetStorage().GetValue("ScaryCoins"), tokens);
}

}  // namespace
}  // namespace quoffles
