// The player's counters in the real game: they load, are saved when the game is left, and come back.

#include "economy/player/player.h"
#include "economy/shops/shop_locator.h"
#include "economy/storage/backpack.h"
#include "tests/play/boot_test.h"

namespace quoffles {
namespace {

using EconomyTest = BootTest;

TEST_F(EconomyTest, TheCountersAndTheBagOutliveARelaunchAndTheBackKey) {
    Driver& driver = Boot();
    Player& player = *Player::Instance();
    EXPECT_EQ(player.Gold().Value(), 10);
    EXPECT_EQ(player.Energy().Value(), player.MaxEnergy().Value());
    EXPECT_EQ(ShopLocator::Instance()->FindShop(ShopLocator::GoldShop).ShopName(), ShopLocator::GoldShop);
    player.Coins().Inc(250);
    player.Energy().Dec(7);
    player.GetStorage().AddValue("fr_pear", 4);
    Backpack::Instance()->AddResources({"ra_coal", 3});
    player.ActivateEnergyInfinite(600, Visualize::No);
    // Queued work that the run did not finish costs nothing.
    EXPECT_TRUE(player.TakeEnergy(5, Charge::Reserve));

    driver.Relaunch(5);
    WaitForTheValley();
    Player& again = *Player::Instance();
    EXPECT_EQ(again.Coins().Value(), 250);
    EXPECT_EQ(again.Gold().Value(), 10);
    EXPECT_EQ(again.Energy().Value(), again.MaxEnergy().Value() - 7);
    EXPECT_TRUE(again.IsEnergyInfiniteActive());
    EXPECT_LE(again.GetEnergyInfiniteRemainingTime(), 595);
    EXPECT_GE(again.GetEnergyInfiniteRemainingTime(), 580);
    EXPECT_EQ(again.GetStorage().GetValue("fr_pear"), 4);
    // The bag kept its coal, which it empties into the storage at home.
    driver.Wait(1);
    EXPECT_TRUE(Backpack::Instance()->IsEmpty());
    EXPECT_EQ(again.GetStorage().GetValue("ra_coal"), 3);

    // Leaving by the back key saves first.
    again.Gold().Dec(4);
    driver.Back();
    driver.RunFrames(2);
    EXPECT_FALSE(driver.IsRunning());
    driver.Relaunch(3600);
    WaitForTheValley();
    EXPECT_EQ(Player::Instance()->Gold().Value(), 6);
    EXPECT_EQ(Player::Instance()->Energy().Value(), Player::Instance()->MaxEnergy().Value());
    EXPECT_FALSE(Player::Instance()->IsEnergyInfiniteActive());
}

TEST_F(EconomyTest, TheFirstShortageOfEnergySaysSoUprightAndOnItsSide) {
    for (const Vec2i& size : {Vec2i{540, 960}, Vec2i{1280, 720}}) {
        options.launch.size = size;
        Driver& driver = Boot();
        Player& player = *Player::Instance();
        player.Energy().Set(1);
        EXPECT_FALSE(player.TakeEnergy(3, Charge::Reserve));
        driver.RunFrames(6);
        EXPECT_TRUE(driver.Sees("Out of energy! Rest a little, or have a snack."));
        Shot(fmt::format("no_energy_{}x{}", size.x, size.y));
        driver.Wait(3);
        EXPECT_FALSE(driver.Sees("Out of energy! Rest a little, or have a snack."));
        EXPECT_TRUE(player.TakeEnergy(1, Charge::Now));
        driver.RunFrames(6);
        Shot(fmt::format("energy_spent_{}x{}", size.x, size.y));
    }
}

}  // namespace
}  // namespace quoffles
