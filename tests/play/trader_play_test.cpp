// The travelling trader in a visited valley, by taps: the owner holds out a trade, and a tap on the bubble
// opens it; buying pays kcal and packs the goods beside the backpack's items, and a valley without a trade
// has no bubble.

#include "economy/player/player.h"
#include "economy/storage/backpack.h"
#include "engine/scene/scenes.h"
#include "features/trader/travel_offer_dialog.h"
#include "features/travel/travelling.h"
#include "play/level/import_level.h"
#include "tests/play/boot_test.h"
#include "ui/bubbles/bubble_text.h"

namespace quoffles {
namespace {

class TraderPlayTest : public BootTest {
protected:
    static bool InFriendValley() {
        return Service<Scenes>().IsLoaded(SceneDirector::SCENE_FRIEND_FARM) && ImportLevel::HasInstance() &&
               ImportLevel::Instance()->IsLevelLoaded() && !SceneDirector::Instance()->Ground().IsActive();
    }
    static Player& ThePlayer() { return *Player::Instance(); }
    static IStorage& Bag() { return Backpack::Instance()->GetStorage(); }

    /// A journey whose valley is the next of the day, with the trader's position there or nowhere.
    void Journey(bool trade) {
        Bag().SetValue(Backpack::FIRST_OFFER_POS, trade ? Bag().GetValue(Backpack::BOARDS_VISITED) + 1 : 0);
        Bag().SetValue(Backpack::SECOND_OFFER_POS, 0);
        Bag().SetValue(Backpack::THIRD_OFFER_POS, 0);
        Travelling::Instance()->StartTask(Travelling::Instance()->BeginJourney());
        GetDriver().WaitUntil(InFriendValley, 60);
    }
};

TEST_F(TraderPlayTest, TheOwnersTradeIsOpenedFromItsBubbleAndBuyingPacksTheGoods) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    ThePlayer().Kcal().Set(500);
    Journey(true);
    driver.WaitUntil([&] { return driver.Sees("TravelOfferBubble"); }, 10);
    driver.Wait(2);
    Shot("trader-bubble");

    driver.Tap("TravelOfferBubble");
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<ShowTravelOfferDialog>(); }, 5);
    driver.Wait(1);
    Shot("trade-dialog");
    const TravelOfferDialog& dialog = *DialogManager::GetDialog<TravelOfferDialog>();
    const std::vector<NKind> rewards = dialog.Rewards();
    const int price = dialog.Offer().kcalCost;
    const int kcal = ThePlayer().Kcal().Value();
    ASSERT_FALSE(rewards.empty());
    driver.Tap("Buy");
    driver.Wait(1);
    EXPECT_FALSE(DialogManager::IsDialogOpen<ShowTravelOfferDialog>());
    Shot("after-trade");
    EXPECT_EQ(ThePlayer().Kcal().Value(), kcal - price);
    std::map<std::string, int> packed;
    for (const NKind& good : Backpack::Instance()->GetOfferItems()) packed[good.kind] += good.count;
    for (const NKind& reward : rewards) EXPECT_GE(packed[reward.kind], reward.count) << reward.kind;
    EXPECT_EQ(Backpack::Instance()->GetItemsCount(), 0) << "trade goods take no room";

    // The next valley of the day has no trade, and its owner no bubble.
    Journey(false);
    driver.Wait(3);
    EXPECT_FALSE(driver.Sees("TravelOfferBubble"));
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

}  // namespace
}  // namespace quoffles
