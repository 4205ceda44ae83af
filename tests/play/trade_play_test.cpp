// The provisions and the backpack on the travel map, by taps on its buttons: dishes are eaten for kcal, and
// the backpack is upgraded once its price is there; the map shows both at once, and both stay so across a
// quit.

#include "economy/player/player.h"
#include "economy/storage/backpack.h"
#include "features/backpack/backpack_requests.h"
#include "features/backpack/backpack_upgrade_dialog.h"
#include "features/kcal/kcal_dialog.h"
#include "features/kcal/kcal_exchange_dialog.h"
#include "features/travel_map/travel_scene.h"
#include "tests/play/boot_test.h"
#include "tests/play/travel_map_taps.h"

namespace quoffles {
namespace {

// Both tests set the stock directly in the player, open the travel map, trade by taps, and compare
// the player's counters with the label on the map. Each then relaunches the game, waits for the
// valley and reads the saved values again. The window size is chosen before Boot(), upright for
// the dishes and on its side for the backpack.
class TradePlayTest : public BootTest {
protected:
    // Fetched at each use, so the checks after a relaunch ask for the player again instead of
    // keeping a reference from before it.
    static Player& ThePlayer() { return *Player::Instance(); }
};

TEST_F(TradePlayTest, DishesAreEatenForKcalWhichStaysAfterAQuit) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    // One exchange is expected to take all four pancakes for 40 kcal, ten apiece. The sandwich is
    // then the dish still held while the list stays open.
    ThePlayer().GetStorage().SetValue("ra_pancakes", 4);
    ThePlayer().GetStorage().SetValue("ra_sandwich", 1);
    // The starting value is kept so that the checks measure the gain, whatever a new game begins
    // with.
    const int kcal = ThePlayer().Kcal().Value();

    TravelMapTaps::OpenTheMap(driver);
    driver.Tap("KCal/AddKCal");
    driver.Wait(1);
    ASSERT_TRUE(DialogManager::IsDialogOpen<ShowKCalDialog>());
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
    EXPECT_EQ(TravelScene::Instance()->KCalCountLabel().Text(), std::to_string(kcal + 40));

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
    // A copy, so it still holds the first upgrade's price after the level has risen.
    const NKind price = bag.UpgradeCapacityCost()[0];
    ASSERT_EQ(price.kind, "Coins") << "the first upgrade costs coins alone";
    // One coin short, the closest case that must be refused: at a price of 100 this sets 99.
    ThePlayer().Coins().Set(price.count - 1);
    const int capacity = bag.MaxCapacity().Value();

    TravelMapTaps::OpenTheMap(driver);
    driver.Tap("Backpack/UpgradeBackpack");
    driver.Wait(1);
    ASSERT_TRUE(DialogManager::IsDialogOpen<ShowBackpackUpgradeDialog>());
    driver.Tap("ItemsCard/Upgrade");
    driver.Wait(1);
    EXPECT_TRUE(DialogManager::IsDialogOpen<ShowBackpackUpgradeDialog>()) << "the price is not there";
    EXPECT_TRUE(driver.Sees("You don't have all that this upgrade of the backpack costs yet."));
    driver.Back();
    driver.Wait(1);
    // Back is given a second time before the upgrades are expected gone; the map's own buttons are
    // needed next.
    driver.Back();
    driver.WaitUntil([] { return !DialogManager::IsDialogOpen<ShowBackpackUpgradeDialog>(); }, 5);
    driver.Wait(1);

    // With the price there, the energy's button opens the same upgrades.
    ThePlayer().Coins().Set(price.count);
    driver.Tap("BackpackEnergy/UpgradeEnergy");
    driver.Wait(1);
    Shot("backpack-upgrade");
    driver.Tap("ItemsCard/Upgrade");
    driver.Wait(1);
    // Unlike the list of dishes, this dialog closes once the purchase is made.
    EXPECT_FALSE(DialogManager::IsDialogOpen<ShowBackpackUpgradeDialog>());
    EXPECT_EQ(bag.CapacityLevel(), level + 1);
    // The coins were set to exactly the price, so zero shows that it was charged once and in full.
    EXPECT_EQ(ThePlayer().Coins().Value(), 0);
    EXPECT_GT(bag.MaxCapacity().Value(), capacity);
    EXPECT_EQ(TravelScene::Instance()->ItemsBackpackCapacityLabel().Text(),
              std::to_string(bag.MaxCapacity().Value()))
        << "the map shows the new room at once";

    driver.Relaunch(60);
    WaitForTheValley();
    // The backpack is asked for anew because bag was bound before the relaunch; level is a plain
    // number and stays good.
    EXPECT_EQ(Backpack::Instance()->CapacityLevel(), level + 1);
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

}  // namespace
}  // namespace quoffles
