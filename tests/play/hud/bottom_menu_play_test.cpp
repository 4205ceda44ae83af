// The bottom menu in the running game: travel opens with the quest that leads there, and the mail button
// acts as a tap on the mailbox.

#include "app/game_scene/bottom_menu.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/widget_group.h"
#include "features/hud/bottom_hud.h"
#include "quests/engine/quest_engine.h"
#include "tests/play/boot_test.h"

namespace quoffles {
namespace {

class BottomMenuPlayTest : public BootTest {};

TEST_F(BottomMenuPlayTest, TravelTurnsUsableTheMomentItsQuestStarts) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    const Button& travel = GameSceneBottomMenu::Instance()->Panel().TravelButton();
    const auto opacity = [&travel] { return travel.GetNode().Require<WidgetGroup>().Opacity(); };
    EXPECT_FALSE(travel.IsInteractableSelf());
    EXPECT_FLOAT_EQ(opacity(), GameSceneBottomMenu::kUnusableOpacity);
    EXPECT_FALSE(GameSceneBottomMenu::Instance()->Panel().FestivalButton().IsInteractableSelf())
        << "no festival is there";
    Shot("bar");

    QuestEngine& quests = *QuestEngine::Instance();
    quests.ActivateQuest(*quests.GetQuest(GameSceneBottomMenu::kTravelQuest));
    quests.StartQuest(GameSceneBottomMenu::kTravelQuest);
    ASSERT_TRUE(quests.IsStarted(GameSceneBottomMenu::kTravelQuest));
    driver.RunFrames();
    EXPECT_TRUE(travel.IsInteractableSelf());
    EXPECT_FLOAT_EQ(opacity(), 1);

    // It stays open after the quest, in the next start too.
    driver.Relaunch();
    WaitForTheValley();
    EXPECT_TRUE(GameSceneBottomMenu::Instance()->Panel().TravelButton().IsInteractableSelf());
}

}  // namespace
}  // namespace quoffles
