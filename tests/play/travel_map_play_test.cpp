// The travel map in the running game: its counts, the journey that too little kcal refuses with the way to
// provisions, a journey into a valley whose owner the top bar shows, the bag emptied on the map, and the way
// home.

#include "board/grid/board.h"
#include "board/level/level.h"
#include "economy/player/player.h"
#include "economy/player/player_ports.h"
#include "economy/storage/backpack.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "features/backpack/backpack_requests.h"
#include "features/hud/friend/friend_farm_top_hud.h"
#include "features/travel/travelling.h"
#include "features/travel_map/travel_learn_arrow.h"
#include "features/travel_map/travel_scene.h"
#include "play/level/import_level.h"
#include "sdk/lang/lang.h"
#include "tests/play/boot_test.h"
#include "tests/play/travel_map_taps.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {
namespace {

using TravelMapPlayTest = BootTest;

// Runs the refusal from start to end: the counts on the map, the message instead of a journey, the
// arrow that its help button brings up, and the way home with the screen turned.
TEST_F(TravelMapPlayTest, TooLittleKcalLeadsToTheProvisionsAndTheHomeButtonBackToTheValley) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    Player::Instance()->Kcal().Set(0);
    TravelMapTaps::OpenTheMap(driver);
    // Holds good only until TapHome below, which returns once the scene's instance is gone;
    // nothing may use `map` after that.
    TravelScene& map = *TravelScene::Instance();
    EXPECT_EQ(map.KCalCountLabel().Text(), "0");
    EXPECT_EQ(map.TravelButtonKCalLabel().Text(), "1") << "the first journey of the day";
    EXPECT_TRUE(driver.Sees(Lang::GetReplaceString("tm_journeys_today", "__COUNT__", "0")));
    Shot("map-upright");

    // This returns on arrival or on a message alike, so the checks after it must tell which of the
    // two happened.
    TravelMapTaps::TapTravel(driver);
    // Asserted, as OpenMessage gives null when no message box is on top and the next line
    // dereferences it.
    ASSERT_TRUE(TravelMapTaps::OpenMessage());
    EXPECT_EQ(TravelMapTaps::OpenMessage()->Message(), Lang::GetString("no_kcal"));
    EXPECT_TRUE(Service<Scenes>().IsLoaded(SceneDirector::SCENE_TRAVEL)) << "nothing was paid, nobody left";
    driver.Wait(1);
    Shot("no-kcal");
    driver.Tap(Lang::GetString("bt_help"));
    driver.Wait(0.5);
    EXPECT_TRUE(map.LearnArrow().IsShown());
    EXPECT_EQ(map.LearnArrow().Target(), &map.AddKCalButton().GetNode());
    // With the half second already waited since the tap, this ends about 0.5 s past the arrow's
    // time, so the check does not fall on the edge.
    driver.Wait(TravelScene::kLearnArrowSeconds);
    EXPECT_FALSE(map.LearnArrow().IsShown());

    driver.Resize({960, 540});
    driver.Wait(0.5);
    Shot("map-on-its-side");
    TravelMapTaps::TapHome(driver);
    // TapHome waits only for the map to go, not for the valley to come.
    WaitForTheValley();
    EXPECT_FALSE(TravelScene::HasInstance());
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

TEST_F(TravelMapPlayTest, AJourneyShowsTheValleysOwnerAndTheBagIsEmptiedOnTheMapOnce) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    Player::Instance()->Kcal().Set(5);
    TravelMapTaps::OpenTheMap(driver);
    TravelMapTaps::TapTravel(driver);
    // A refused journey also ends TapTravel's wait; stopping here keeps the lines below from
    // asking for the owner of a valley that was never loaded.
    ASSERT_TRUE(Service<Scenes>().IsLoaded(SceneDirector::SCENE_FRIEND_FARM));
    driver.Wait(FriendFarmTopHudController::kProfileSlideSeconds + 0.5);
    const std::string& owner = Travelling::Instance()->FriendLevel()->Owner()->Nickname();
    EXPECT_TRUE(driver.Sees(owner)) << "the owner's profile has slid in";
    // 5 less the 1 that the day's first journey costs.
    EXPECT_EQ(Player::Instance()->Kcal().Value(), 4);
    Shot("friend-valley");

    // Back on the map with what a trip gave: it all goes to the stores, once, also across a quit.
    Backpack& bag = *Backpack::Instance();
    bag.AddResources({"Energy", 6});
    bag.AddResources({"ra_coal", 3});
    // Read after the bag is filled and before the map opens, so that the 3 more can only come from
    // the emptying.
    const int coal = Player::Instance()->GetStorage().GetValue("ra_coal");
    // OpenTheMap's own wait outlasts the purge delay, so the bag can be checked at once.
    TravelMapTaps::OpenTheMap(driver);
    EXPECT_TRUE(Backpack::Instance()->IsEmpty());
    EXPECT_EQ(Player::Instance()->GetStorage().GetValue("ra_coal"), coal + 3);
    driver.Relaunch(5);
    WaitForTheValley();
    driver.Wait(2);
    // A bag emptied a second time after the relaunch would give coal + 6, and stores that were not
    // saved would give coal again.
    EXPECT_EQ(Player::Instance()->GetStorage().GetValue("ra_coal"), coal + 3);
    EXPECT_TRUE(Backpack::Instance()->IsEmpty());
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

TEST_F(TravelMapPlayTest, TheBackKeyClosesTheMapsDialogFirstThenSavesTheMapAndQuits) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    Player::Instance()->GetStorage().SetValue("ra_sandwich", 2);
    const int kcal = Player::Instance()->Kcal().Value();
    // Copies each object's id and kind into strings, so the result outlives the level it was read
    // from. The map sorts by id, which makes the comparison independent of the board's order;
    // positions are not compared.
    const auto valley = [] {
        std::map<std::string, std::string> records;
        for (const LevelObjectPtr& record : ImportLevel::Instance()->GetBoard()->LevelObjects())
            records.emplace(record->id, record->kind);
        return records;
    };
    // Must be taken before the map opens, while the player's own valley is still loaded.
    const std::map<std::string, std::string> home = valley();
    TravelMapTaps::OpenTheMap(driver);
    TravelMapTaps::EatForKcal(driver, "ra_sandwich");
    // The key saves what the map can change, as no valley is there to answer for its features.
    EXPECT_FALSE(Port<Whereabouts>::Get());
    // The port hands out an interface; the cast gives null for an object of another class, which
    // then differs from the live scene.
    EXPECT_EQ(dynamic_cast<TravelScene*>(Port<MapSaving>::Get().Get()), TravelScene::Instance().Get());

    driver.Tap("Backpack/UpgradeBackpack");
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<ShowBackpackUpgradeDialog>(); }, 5);
    driver.Back();
    driver.WaitUntil([] { return !DialogManager::IsDialogOpen<ShowBackpackUpgradeDialog>(); }, 5);
    driver.Wait(1);
    // Asserted, since the second press proves nothing if the first had already ended the game.
    ASSERT_TRUE(driver.IsRunning()) << "the key closed the dialog, and only that";
    driver.Back();
    driver.Wait(1);
    EXPECT_FALSE(driver.IsRunning());

    driver.Relaunch(5);
    WaitForTheValley();
    // Two sandwiches at 5 kcal each. Together with the empty store below, this shows that both
    // sides of the exchange were saved.
    EXPECT_EQ(Player::Instance()->Kcal().Value(), kcal + 10);
    EXPECT_EQ(Player::Instance()->GetStorage().GetValue("ra_sandwich"), 0);
    // Fails if saving from the map, with no valley loaded, had changed the stored board.
    EXPECT_EQ(valley(), home);
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

TEST_F(TravelMapPlayTest, HelpOpensTheMapWithTheArrowAtTheButtonItAsksFor) {
    Driver& driver = Boot();
    // The request travels with the scene switch, so the arrow is up without any tap. It has to be
    // checked soon, as it goes away after kLearnArrowSeconds.
    TravelMapTaps::OpenTheMap(driver, TravelLearn::Travel());
    TravelScene& map = *TravelScene::Instance();
    EXPECT_TRUE(map.LearnArrow().IsShown());
    // Compares addresses: the target must be this button's very node.
    EXPECT_EQ(map.LearnArrow().Target(), &map.TravelButton().GetNode());
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

}  // namespace
}  // namespace quoffles
