// Fishing by taps alone: the tackle by the home pond is rebuilt, a worm is cast at one of its swirls, the
// fish bites and is pulled out by tapping, the catch or the escape shows, and the spot's count of casts
// survives a relaunch inside the tackle's own record.

#include "features/fishing/crab_catch_view.h"
#include "features/fishing/fishing_building.h"
#include "features/fishing/fishing_dialogs.h"
#include "features/fishing/fishing_manager.h"
#include "features/fishing/fishing_spots.h"
#include "tests/play/timed_buildings_play.h"

namespace quoffles {
namespace {

using Fishing::FishingBuilding;
using Fishing::FishingManager;
using Fishing::FishSpot;

class FishingPlayTest : public TimedBuildingPlayTest {
protected:
    static FishingBuilding& TheTackle() { return TheBuilding<FishingBuilding>("bl_fishing_tackle"); }
    // Looks the spot up anew at each call, so the waits need no captures and the checks after the
    // relaunch reach the new run's objects. A spot of another type makes the reference cast throw
    // std::bad_cast.
    static FishSpot& Spot(std::size_t i) { return dynamic_cast<FishSpot&>(*TheTackle().Spots()[i]); }
    template <class T>
    static bool Open() {
        return DialogManager::IsDialogOpen<T>();
    }
};

TEST_F(FishingPlayTest, AWormCastAtTheRebuiltTacklesSwirlCatchesOrLosesAFishAndTheCastIsKept) {
    // Set before Boot, which starts the game at this size.
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    GiveForTheRepair();
    ASSERT_EQ(TheTackle().GetState(), Building::State::RUINS);
    RebuildThroughTheWorkshop(driver, TheTackle());
    ASSERT_EQ(TheTackle().GetState(), Building::State::FINISHED);
    // Stocked after the rebuilding and set, not added, so that exactly 3 worms are held and a cast
    // must leave 2.
    Player::Instance()->GetStorage().SetValue("lu_worm", 3);
    Player::Instance()->GetStorage().SetValue("lu_spinner", 1);

    Shot("rebuilt");
    TapOn(driver, Spot(0));
    driver.Wait(1);
    Shot("tapped");
    driver.WaitUntil([] { return Open<Fishing::SelectLureDialog>(); });
    driver.Wait(1);
    Shot("lures");
    // The dialog is turned on its side and back while open, so the lure is then used from a layout
    // that has been rearranged twice.
    driver.Resize({960, 540});
    driver.Wait(1);
    Shot("lures-side");
    driver.Resize({540, 960});
    driver.Wait(1);
    driver.Tap("UseLure");
    // The state is BITING already while the float waits; the fish can be pulled only from
    // CATCHING, which may take up to 30 seconds more.
    driver.WaitUntil([] { return Spot(0).state() == FishSpot::State::BITING; });
    EXPECT_EQ(Player::Instance()->GetStorage().GetValue("lu_worm"), 2);
    driver.Wait(1);
    Shot("waiting");
    driver.WaitUntil([] { return Spot(0).state() == FishSpot::State::CATCHING; }, 30);
    driver.Wait(0.5);
    Shot("biting");
    // Taps until the attempt ends, at most 40 times with 0.1 seconds between, so a fish that never
    // gives in fails the check below instead of hanging the test.
    for (int tap = 0; tap < 40 && FishingManager::Instance()->InAttempt(); ++tap) {
        driver.Tap("CatchFish");
        driver.Wait(0.1);
    }
    EXPECT_FALSE(FishingManager::Instance()->InAttempt());
    // Either outcome will do, since the test does not fix whether the fish is caught. What follows
    // holds for both: the spot is idle again and one cast is counted.
    driver.WaitUntil(
        [] { return Open<Fishing::FishingSucceedDialog>() || Open<Fishing::FishingFailedDialog>(); });
    driver.Wait(1);
    Shot("result");
    driver.Resize({960, 540});
    driver.Wait(1);
    Shot("result-side");
    driver.Back();
    driver.Wait(1);
    EXPECT_EQ(Spot(0).state(), FishSpot::State::IDLE);
    EXPECT_EQ(Spot(0).Usages(), 1);

    driver.Relaunch(10);
    WaitForTheValley();
    // The second spot must still read 0, which shows that the counts come back to their own spots
    // and not merely as a total.
    EXPECT_EQ(Spot(0).Usages(), 1) << "the tackle keeps its spots' casts";
    EXPECT_EQ(Spot(1).Usages(), 0);
    ExpectNoUnloggedGold();
}

TEST_F(FishingPlayTest, AWaitingTrapOffersToHurryTheCrabAndShowsWhichCrabsMayCome) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    auto& crabs = TheBuilding<FishingBuilding>("bl_crab_traps");
    auto& spot = dynamic_cast<Fishing::CrabSpot&>(*crabs.Spots().front());
    // The trap is set directly, without taps or a repair of the building, which puts the spot
    // straight into its waiting state.
    spot.SetTrap(Fishing::Order("fo_shore_crabs", {"fs_crab_bronze", "fs_crab_silver"}, {{"ra_crab_trap", 1}},
                                "fs_crab_silver", 1.2f, {{"Coins", 35}}, std::nullopt),
                 NKind{"ra_leaf", 2}, 2400);
    // The callback returns the same 2400 that the trap was given and does not count down, so the
    // offers stay the same however long the screenshots take.
    FishingManager::Instance()->SelectAndApplySpeeduper(spot, NKind{"ra_leaf", 2}, [] { return 2400; });
    driver.WaitUntil([] { return DialogManager::Instance()->HasOpenedDialogs(); });
    driver.Wait(1);
    // The crabs are looked for by component within the top dialog, so the check depends on neither
    // texts nor places.
    EXPECT_FALSE(
        DialogManager::Instance()->TopDialog()->GetNode().FindAllInChildren<Fishing::CrabCatchView>().empty())
        << "the crabs that the trap waits for stand beside the offers";
    Shot("trap-speedup");
    driver.Resize({960, 540});
    driver.Wait(1);
    Shot("trap-speedup-side");
    driver.Back();
    driver.Wait(1);
    // Leaving the offers with the back key buys nothing: the trap goes on waiting.
    EXPECT_EQ(spot.state(), Fishing::CrabSpot::State::AWAITING);
}

}  // namespace
}  // namespace quoffles
