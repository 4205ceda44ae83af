// The provisions and the backpack in the running game, by taps: dishes are eaten for kcal, and the backpack
// is upgraded once its price is there, and both stay so across a quit.

#include "economy/player/player.h"
#include "economy/storage/backpack.h"
#include "features/backpack/backpack_requests.h"
#include "features/backpack/backpack_upgrade_dialog.h"
#include "features/kcal/kcal_dialog.h"
#include "features/kcal/kcal_exchange_dialog.h"
#include "tests/play/boot_test.h"

namespace quoffles {
namespace {

class TradePlayTest : public BootTest {
protected:
    static Player& ThePlayer() { return *Player::Instance(); }
};

TEST_F(TradePlayTest, DishesAreEatenForKcalWhichStaysAfterAQuit) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    ThePlayer().GetStorage().SetValue("ra_pancakes", 4);
    ThePlayer().GetStorage().SetValue("ra_sandwich", 1);
    const int kcal = ThePlayer().Kcal().Value();

    DialogManager::Open(ShowKCalDialog{});
    driver.Wait(1);
    Shot("kcal-dialog");
    driver.Tap("ra_pancakes/Tile/ToKcal");
    driver.Wait(1);
    ASSERT_TRUE(DialogManager::IsDialogOpen<ShowKCalExchangeDialog>());
    driver.Tap("More");
    driver.Wait(0.3);
    Shot("kcal-exchange");
    driver.Tap("Exchange");
    driver.Wait(1);
    EXPECT_EQ(ThePlayer().Kcal().Value(), kcal + 40);
    EXPECT_EQ(ThePlayer().GetStorage().GetValue("ra_pancakes"), 0);
    EXPECT_TRUE(DialogManager::IsDialogOpen<ShowKCalDialog>()) << "the list stays for the next dish";
    EXPECT_FALSE(DialogManager::IsDialogOpen<ShowKCalExchangeDialog>());

    driver.Relaunch(60);
    WaitForTheValley();
    EXPECT_EQ(ThePlayer().Kcal().Value(), kcal + 40);
    EXPECT_EQ(ThePlayer().GetStorage().GetValue("ra_pancakes"), 0);
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

TEST_F(TradePlayTest, TheBackpackIsUpgradedOnceItsPriceIsThere) {
    options.launch.size = {960, 540};
    Driver& driver = Boot();
    Backpack& bag = *Backpack::Instance();
    const int level = bag.CapacityLevel();
    const NKind price = bag.UpgradeCapacityCost()[0];
    ASSERT_EQ(price.kind, "Coins") << "the first upgrade costs coins alone";
    ThePlayer().Coins().Set(price.count - 1);

    DialogManager::Open(ShowBackpackUpgradeDialog{});
    driver.Wait(1);
    driver.Tap("ItemsCard/Upgrade");
    driver.Wait(1);
    EXPECT_TRUE(DialogManager::IsDialogOpen<ShowBackpackUpgradeDialog>()) << "the price is not there";
    EXPECT_TRUE(driver.Sees("You don't have all that this upgrade of the backpack costs yet."));
    driver.Back();
    driver.Wait(1);

    ThePlayer().Coins().Set(price.count);
    DialogManager::GetDialog<BackpackUpgradeDialog>()->UpdateContext();
    driver.Wait(0.3);
    Shot("backpack-upgrade");
    driver.Tap("ItemsCard/Upgrade");
    driver.Wait(1);
    EXPECT_FALSE(DialogManager::IsDialogOpen<ShowBackpackUpgradeDialog>());
    EXPECT_EQ(bag.CapacityLevel(), level + 1);
    EXPECT_EQ(ThePlayer().Coins().Value(), 0);

    driver.Relaunch(60);
    WaitForTheValley();
    EXPECT_EQ(Backpack::Instance()->CapacityLevel(), level + 1);
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

}  // namespace
}  // namespace quoffles
