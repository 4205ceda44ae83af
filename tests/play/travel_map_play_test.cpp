// The travel map in the running game: its counts, the journey that too little kcal refuses with the way to
// provisions, and the way home.

#include "economy/player/player.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "features/travel_map/travel_learn_arrow.h"
#include "features/travel_map/travel_scene.h"
#include "sdk/lang/lang.h"
#include "tests/play/boot_test.h"
#include "tests/play/travel_map_taps.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {
namespace {

using TravelMapPlayTest = BootTest;

TEST_F(TravelMapPlayTest, TooLittleKcalLeadsToTheProvisionsAndTheHomeButtonBackToTheValley) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    Player::Instance()->Kcal().Set(0);
    TravelMapTaps::OpenTheMap(driver);
    TravelScene& map = *TravelScene::Instance();
    EXPECT_EQ(map.KCalCountLabel().Text(), "0");
    EXPECT_EQ(map.TravelButtonKCalLabel().Text(), "1") << "the first journey of the day";
    EXPECT_TRUE(driver.Sees(Lang::GetReplaceString("tm_journeys_today", "__COUNT__", "0")));
    Shot("map-upright");

    TravelMapTaps::TapTravel(driver);
    ASSERT_TRUE(TravelMapTaps::OpenMessage());
    EXPECT_EQ(TravelMapTaps::OpenMessage()->Message(), Lang::GetString("no_kcal"));
    EXPECT_TRUE(Service<Scenes>().IsLoaded(SceneDirector::SCENE_TRAVEL)) << "nothing was paid, nobody left";
    driver.Wait(1);
    Shot("no-kcal");
    driver.Tap(Lang::GetString("bt_help"));
    driver.Wait(0.5);
    EXPECT_TRUE(map.LearnArrow().IsShown());
    EXPECT_EQ(map.LearnArrow().Target(), &map.AddKCalButton().GetNode());
    driver.Wait(TravelScene::kLearnArrowSeconds);
    EXPECT_FALSE(map.LearnArrow().IsShown());

    driver.Resize({960, 540});
    driver.Wait(0.5);
    Shot("map-on-its-side");
    TravelMapTaps::TapHome(driver);
    WaitForTheValley();
    EXPECT_FALSE(TravelScene::HasInstance());
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

TEST_F(TravelMapPlayTest, HelpOpensTheMapWithTheArrowAtTheButtonItAsksFor) {
    Driver& driver = Boot();
    TravelMapTaps::OpenTheMap(driver, TravelLearn::Travel());
    TravelScene& map = *TravelScene::Instance();
    EXPECT_TRUE(map.LearnArrow().IsShown());
    EXPECT_EQ(map.LearnArrow().Target(), &map.TravelButton().GetNode());
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

}  // namespace
}  // namespace quoffles
