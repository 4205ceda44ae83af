// The travelling trader in a visited valley, by taps: on the day's trade the owner holds one out, and a tap
// on the bubble opens it; the dialog turns with the screen, and declining it costs nothing. A valley without
// a trade has no bubble.

#include <gmock/gmock.h>

#include "economy/player/player.h"
#include "economy/storage/backpack.h"
#include "engine/scene/scenes.h"
#include "features/trader/travel_offer_dialog.h"
#include "features/travel/travelling.h"
#include "play/level/import_level.h"
#include "tests/play/boot_test.h"
#include "tests/play/trader_taps.h"
#include "tests/play/travel_map_taps.h"

namespace quoffles {
namespace {

class TraderPlayTest : public BootTest {
protected:
    static bool InFriendValley() {
        return Service<Scenes>().IsLoaded(SceneDirector::SCENE_FRIEND_FARM) && ImportLevel::HasInstance() &&
               ImportLevel::Instance()->IsLevelLoaded() && !SceneDirector::Instance()->Ground().IsActive();
    }
    static Player& ThePlayer() { return *Player::Instance(); }

    /// From the map to the next random valley of the day.
    void Journey() {
        Driver& driver = GetDriver();
        TravelMapTaps::OpenTheMap(driver);
        TravelMapTaps::TapTravel(driver);
        driver.WaitUntil(InFriendValley, 60);
    }
};

TEST_F(TraderPlayTest, TheOwnersTradeOpensFromItsBubbleTurnsWithTheScreenAndCostsNothingDeclined) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    ThePlayer().Kcal().Set(50);
    TraderTaps::WaitForADayWithATradeWithin(driver, 1);
    Journey();
    driver.WaitUntil([&] { return driver.Sees("TravelOfferBubble"); }, 10);
    driver.Wait(2);
    Shot("trader-bubble");

    TravelOfferDialog& dialog = TraderTaps::OpenTheTrade(driver);
    Shot("trade-dialog");
    const TravelOffer offer = dialog.Offer();
    const std::vector<NKind> rewards = dialog.Rewards();
    EXPECT_EQ(driver.Sees("Reward2"), rewards.size() > 1) << "a second card for a second reward only";
    driver.Resize({960, 540});
    driver.Wait(0.5);
    Shot("trade-dialog-on-its-side");
    EXPECT_TRUE(DialogManager::IsDialogOpen<ShowTravelOfferDialog>());
    EXPECT_EQ(dialog.Offer(), offer);
    EXPECT_EQ(dialog.Rewards(), rewards) << "turning shows the same trade";
    driver.Resize({540, 960});
    driver.Wait(0.5);

    const int kcal = ThePlayer().Kcal().Value();
    driver.Tap("Reject");
    driver.WaitUntil([] { return !DialogManager::IsDialogOpen<ShowTravelOfferDialog>(); }, 5);
    driver.Wait(1);
    EXPECT_EQ(ThePlayer().Kcal().Value(), kcal);
    EXPECT_TRUE(Backpack::Instance()->GetOfferItems().empty());
    EXPECT_FALSE(driver.Sees("TravelOfferBubble")) << "the trade is gone with its bubble";

    // Home to the map and off again: the day's next valley has no trade, and its owner no bubble.
    driver.Tap("Leave");
    driver.WaitUntil([&] { return TravelMapTaps::OpenMessage() != nullptr; }, 5);
    driver.Wait(1);
    driver.Tap("Yes");
    TravelMapTaps::WaitForTheMap(driver);
    TravelMapTaps::TapTravel(driver);
    driver.WaitUntil(InFriendValley, 60);
    driver.Wait(3);
    EXPECT_FALSE(driver.Sees("TravelOfferBubble"));
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

}  // namespace
}  // namespace quoffles
