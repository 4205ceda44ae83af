// The cooking festival played by taps: its grounds are rebuilt through the workshop, their tap opens the
// festival, a start is paid and its board of orders is delivered with the goods held, the gift box that drops
// beside the grounds is kicked open, and the party that follows is found again after a quit.

#include "economy/player/player.h"
#include "features/festivals/festival_dialog.h"
#include "features/festivals/festivals_service.h"
#include "features/festivals/party_controller.h"
#include "objects/gifts/gift_box.h"
#include "play/modes/mode_manager.h"
#include "tests/play/timed_buildings_play.h"

namespace quoffles {
namespace {

using Festivals::Festival;
using Festivals::FestivalDialog;
using Festivals::FestivalsService;
using Festivals::PartyController;

class FestivalPlayTest : public TimedBuildingPlayTest {
protected:
    static Building& TheGrounds() { return TheBuilding<Building>(FestivalsService::COOKING_FESTIVAL); }
    static Festival& Cooking() {
        return *FestivalsService::Instance()->GetFestival(FestivalsService::COOKING_FESTIVAL);
    }
    static bool DialogShown() { return DialogManager::IsDialogOpen<ShowFestival>(); }
    static FestivalDialog& TheDialog() { return *DialogManager::GetDialog<FestivalDialog>(); }
};

TEST_F(FestivalPlayTest, ACookingFestivalIsStartedDeliveredOpenedAndCelebrated) {
    Driver& driver = Boot();
    GiveForTheRepair();
    Player::Instance()->AddResources(NKind{"Exp", 150});
    driver.Wait(1);
    CloseLevelUps(driver);
    RebuildThroughTheWorkshop(driver, TheGrounds());
    driver.Wait(1);
    Shot("festival_grounds");

    TapOn(driver, TheGrounds());
    driver.WaitUntil(DialogShown);
    driver.Wait(1);
    Shot("festival_idle");
    ASSERT_TRUE(Cooking().isIdle());
    const int coins = Player::Instance()->Coins().Value();
    const int price = Cooking().StartPrice().count;
    driver.Tap("BeginPreparations");
    driver.Wait(1);
    ASSERT_TRUE(Cooking().isPreparing());
    EXPECT_EQ(Player::Instance()->Coins().Value(), coins - price);
    EXPECT_EQ(TheDialog().CardCount(), static_cast<int>(Cooking().orders().size()));
    EXPECT_EQ(TheDialog().SelectedCard(), 0);
    Shot("festival_orders");
    // On its side, and the stall of the festival on either side.
    driver.Resize({960, 540});
    driver.Wait(1);
    Shot("festival_orders_side");
    driver.Tap("Stall");
    driver.Wait(1);
    EXPECT_TRUE(TheDialog().ShowsShop());
    Shot("festival_shop_side");
    driver.Resize({540, 960});
    driver.Wait(1);
    EXPECT_TRUE(TheDialog().ShowsShop()) << "a turn keeps the side shown";
    Shot("festival_shop");
    driver.Tap("Cooking");
    driver.Wait(1);
    EXPECT_FALSE(TheDialog().ShowsShop());

    // Each order is sent with the goods held; the last drops the gift box.
    Storage& storage = Player::Instance()->GetStorage();
    const std::size_t orders = Cooking().orders().size();
    for (std::size_t i = 0; i < orders; ++i) {
        for (const NKind& line : Cooking().orders()[i].items()) storage.AddValue(line.kind, line.count);
        driver.Wait(0.5);
        EXPECT_EQ(TheDialog().SelectedCard(), static_cast<int>(i)) << "the open order that can go is chosen";
        driver.Tap("Send");
        driver.Wait(1);
    }
    ASSERT_TRUE(Cooking().isRewarding());
    EXPECT_GT(storage.GetValue("CookingCoins"), 0);
    Shot("festival_rewarding");
    driver.Tap("OpenRewardBox");
    driver.WaitUntil([] { return !DialogShown(); });
    Board& board = *ImportLevel::Instance()->GetLoadedBoard();
    const std::string boxId = Cooking().giftBoxId();
    const Handle<GiftBox> box = *board.GetBoardObjectById<GiftBox>(boxId);
    EXPECT_EQ(box->Position(), TheGrounds().Position() - Cell(3, 3));
    // The bottom menu's festival button opens the festival that waits for its box.
    driver.Wait(1);
    driver.Tap("Festival");
    driver.WaitUntil(DialogShown);
    EXPECT_EQ(TheDialog().ShownFestival(), &Cooking());
    driver.Back();
    driver.WaitUntil([] { return !DialogShown(); });
    driver.Wait(1);

    // The hedgehog kicks the box open: the party begins.
    for (int kick = 0; kick < 8 && box; ++kick) {
        TapOn(driver, *box);
        driver.Wait(3);
    }
    driver.WaitUntil([] { return Cooking().isCelebrating(); }, 30);
    EXPECT_EQ(PartyController::Instance()->currentMode(), PartyController::Mode::wait);
    driver.Wait(15);
    EXPECT_EQ(PartyController::Instance()->Participants().size(), 10u);
    Shot("festival_party");
    // Once the crowd is in, three dance before the grounds and the others watch.
    driver.WaitUntil(
        [] { return PartyController::Instance()->currentMode() == PartyController::Mode::dancing; }, 240);
    EXPECT_EQ(PartyController::Instance()->NumberDancers(), 3);
    driver.Wait(4);
    Shot("festival_dance");

    // Quest help that names an offer opens the stall at it; a decoration bought there is placed at once.
    DialogManager::Open(
        ShowFestival{.buildingKind = FestivalsService::COOKING_FESTIVAL, .helpKind = "fs_cooking_flowerpot"});
    driver.WaitUntil(DialogShown);
    driver.Wait(1);
    EXPECT_TRUE(TheDialog().ShowsShop());
    EXPECT_EQ(TheDialog().ArrowKind(), "fs_cooking_flowerpot");
    Shot("festival_shop_help");
    storage.SetValue("CookingCoins", 50);
    driver.Wait(0.5);
    driver.Tap(ButtonIn(driver, "fs_cooking_flowerpot", "Action"));
    driver.WaitUntil([] { return !DialogShown(); });
    EXPECT_EQ(storage.GetValue("CookingCoins"), 30);
    EXPECT_EQ(ModeManager::Instance()->mode(), ModeManager::Mode::PLACE_STORAGE_ITEM);
    driver.Back();
    driver.Wait(1);

    // After a quit the celebration, and its party, go on.
    driver.Relaunch(5);
    WaitForTheValley();
    EXPECT_TRUE(Cooking().isCelebrating());
    driver.Wait(2);
    EXPECT_NE(PartyController::Instance()->currentMode(), PartyController::Mode::stop);
}

}  // namespace
}  // namespace quoffles
