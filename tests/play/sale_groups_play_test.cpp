// The sale groups in the running game: an offer that a moment of play opens, met on the HUD and at the next
// start, bought on the test store's sheet, and closed once it is done.

#include "economy/player/player.h"
#include "economy/storage/player_storage.h"
#include "features/sale_groups/sale_group_dialogs.h"
#include "features/sale_groups/sale_group_purchasing_handler.h"
#include "features/sale_groups/sale_groups_service.h"
#include "tests/play/saved_data_play.h"

namespace quoffles {
namespace {

class SaleGroupsPlayTest : public SavedDataPlayTest {
protected:
    static int Held(std::string_view kind) { return PlayerStorage::Instance()->Get().GetValue(kind); }
    static SaleGroupsService& Groups() { return *SaleGroupsService::Instance(); }

    static bool IsOpen(std::string_view kind) {
        return std::ranges::any_of(
            Groups().ActiveSaleGroups(),
            [&](const SaleGroupsService::SaleGroupSD& group) { return group.kind == kind; });
    }
};

TEST_F(SaleGroupsPlayTest, AStarterPackOnTheHudIsBoughtOnTheStoreSheetKeptAndItsOfferCloses) {
    Driver& driver = Boot();
    CloseLevelUp();
    // The planting quest offers it as it starts.
    Groups().AddActiveSaleGroup("slgr_starter_pack_1");
    driver.Wait(1);
    Shot("hud");
    driver.Tap("SaleGroupItemsPack");
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<ItemsPackPurchaseDialog>(); });
    driver.Wait(1);
    Shot("offer");
    driver.Resize({960, 540});
    driver.Wait(1);
    Shot("offer-side");
    driver.Resize({540, 960});
    driver.Wait(1);
    EXPECT_TRUE(Groups().ActiveSaleGroups()[0].wasDialogShown);
    const int gold = Held("Gold");
    const int coins = Held("Coins");
    const int seedbeds = Held("sb_seedbed");

    driver.Tap("1.99");
    driver.WaitUntil([&] { return driver.Sees("Buttons/Buy"); });
    driver.Tap("Buttons/Buy");
    const auto dialog = DialogManager::GetDialog<ItemsPackPurchaseDialog>();
    driver.WaitUntil([&] { return driver.Sees("Purchased"); });
    Shot("bought");
    EXPECT_EQ(Held("Gold"), gold + 30);
    EXPECT_EQ(Held("Coins"), coins + 500);
    EXPECT_EQ(Held("sb_seedbed"), seedbeds + 2);
    // One variant is all that this group asks for: it ends, and its offer closes once the pack has shown it.
    driver.WaitUntil([&] { return !dialog->IsOpen(); });
    EXPECT_TRUE(Groups().ActiveSaleGroups().empty());
    EXPECT_FALSE(driver.Sees("SaleGroupItemsPack"));

    driver.Relaunch();
    WaitForTheValley();
    EXPECT_EQ(Held("Gold"), gold + 30);
    ASSERT_EQ(Groups().EndedSaleGroups().size(), 1u);
    EXPECT_EQ(*Groups().EndedSaleGroups()[0].purchasedVariantIds, std::vector{1});
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
    ExpectNoUnloggedGold();
}

TEST_F(SaleGroupsPlayTest, AnOfferNotYetShownOpensAtTheNextStartAndSellsUnlimitedEnergy) {
    Driver& driver = Boot();
    CloseLevelUp();
    Groups().AddActiveSaleGroup("slgr_energy_inf_1");
    driver.Wait(1);
    EXPECT_TRUE(driver.Sees("SaleGroupInfiniteEnergy"));
    driver.Relaunch(60);
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<InfiniteEnergyPurchaseDialog>(); });
    driver.Wait(1);
    Shot("energy");
    driver.Resize({960, 540});
    driver.Wait(1);
    Shot("energy-side");
    EXPECT_TRUE(Groups().ActiveSaleGroups()[0].wasDialogShown);

    driver.Tap("2.99");
    driver.WaitUntil([&] { return driver.Sees("Buttons/Buy"); });
    driver.Tap("Buttons/Buy");
    driver.WaitUntil([] { return !DialogManager::IsDialogOpen<InfiniteEnergyPurchaseDialog>(); });
    EXPECT_GT(Player::Instance()->GetEnergyInfiniteRemainingTime(), 8 * 3600 - 60);

    // Shown once, it does not open by itself again.
    driver.Relaunch(60);
    WaitForTheValley();
    driver.Wait(3);
    EXPECT_FALSE(DialogManager::IsDialogOpen<InfiniteEnergyPurchaseDialog>());
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

// Each press of back asks the card to leave: one that is leaving already goes on, rather than starting over.
TEST_F(SaleGroupsPlayTest, TheOfferClosesUnderBackPressedAtEveryFrame) {
    Driver& driver = Boot();
    CloseLevelUp();
    Groups().AddActiveSaleGroup("slgr_starter_pack_1");
    DialogManager::Open(ShowItemsPackPurchaseDialog{.saleGroupKind = "slgr_starter_pack_1"});
    const auto dialog = DialogManager::GetDialog<ItemsPackPurchaseDialog>();
    driver.WaitUntil([&] { return dialog && dialog->IsOpen(); });
    driver.Wait(1);
    for (int frame = 0; frame < 60 && dialog->IsOpen(); ++frame) driver.Back();
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(SaleGroupsPlayTest, APurchaseDeliveredForAnotherGroupSwitchesTheOpenOfferAndALateOneIsStillPaid) {
    Driver& driver = Boot();
    CloseLevelUp();
    Groups().AddActiveSaleGroup("slgr_starter_pack_1");
    Groups().AddActiveSaleGroup("slgr_cool_pack_1");
    driver.Wait(1);
    // The HUD's button opens the group that ends first; the other is asked for by its kind.
    DialogManager::Open(ShowItemsPackPurchaseDialog{.saleGroupKind = "slgr_starter_pack_1"});
    const auto dialog = DialogManager::GetDialog<ItemsPackPurchaseDialog>();
    driver.WaitUntil([&] { return dialog && dialog->IsOpen(); });
    driver.Wait(1);
    ASSERT_EQ(dialog->SaleGroupKind(), "slgr_starter_pack_1");

    // The store delivers a purchase of the other group, as after a restart.
    SaleGroupPurchasingHandler handler;
    EXPECT_TRUE(handler.OnPurchaseSucceed({.id = "slgr_cool_pack_1_v2", .transactionId = "t1"}));
    EXPECT_EQ(dialog->SaleGroupKind(), "slgr_cool_pack_1");
    EXPECT_EQ(dialog->ShowReason(), "autoOkIAP");
    driver.WaitUntil([&] { return driver.Sees("Purchased"); });
    driver.Wait(2);
    EXPECT_TRUE(dialog->IsOpen()) << "the other pack of the group is still to buy";
    Shot("switched");

    // Bought again, the variant finds no group that lacks it: it still pays, and says what it gave.
    driver.Back();
    driver.WaitUntil([&] { return !dialog->IsOpen(); });
    const int gold = Held("Gold");
    EXPECT_TRUE(handler.OnPurchaseSucceed({.id = "slgr_cool_pack_1_v2", .transactionId = "t2"}));
    EXPECT_EQ(Held("Gold"), gold + 300);
    driver.Wait(1);
    EXPECT_TRUE(driver.Sees("Thank you!"));
    Shot("late");
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

}  // namespace
}  // namespace quoffles
