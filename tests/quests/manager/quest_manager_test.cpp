/*
 * Plays quests through the engine, the manager, the dialogs and a player, and checks what the
 * manager shows and pays. A quest is activated and then started on the engine; the manager answers
 * with its story, its bubble and, once it is complete, a reward that waits until GetReward pays
 * it. These steps go through the manager's queue and take time, so a test that looks at the screen
 * first lets seconds or frames pass. Several tests end by checking that the queue was left
 * unlocked.
 */
#include "quests/manager/quest_manager.h"

#include <gtest/gtest.h>

#include "engine/runtime/screen.h"
#include "quests/engine/quest_engine.h"
#include "quests/manager/quest_list.h"
#include "quests/story/story_dialog.h"
#include "sdk/lang/lang.h"
#include "tests/economy/player_fixture.h"
#include "ui/bubbles/bubble_text.h"
#include "ui/bubbles/bubble_text_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

/// The game scene's quest manager over an engine with a few quests of the opening, a player, the dialogs
/// with the story dialog, and the bubbles.
class QuestManagerTest : public PlayerTest {
protected:
    QuestManagerTest() {
        Service<Screen>().Resize({1080, 1920});
        Lang::SetLocale(Lang::Locale::EN);
        Root().AddChild("Orientation").Add<OrientationService>();
        DialogManager& dialogs = DialogManager::AddTo(Root());
        // Ties the request to the dialog: opening a ShowQuestStoryDialog, here or from the
        // manager, brings up a StoryDialog.
        dialogs.Route<ShowQuestStoryDialog, StoryDialog>();
        // The table has to be in place before the engine below takes it from the registry. Only
        // plantTomato has a story, and its prize lists Gold twice; the tests rely on both.
        UseTable<Data::Quests>(R"([
            {"name": "plantTomato", "icon": "fr_tomato", "story": ["left coon_joy plant_story"],
             "prize": ["Coins 40", "Gold 5", "Gold 10"],
             "targets": [{"name": "plant", "action": "ac_plant_plant", "count": 3}]},
            {"name": "harvestTomato", "icon": "fr_tomato", "prize": ["Coins 30"],
             "targets": [{"name": "harvest", "action": "ac_harvest_plant", "count": 3}]},
            {"name": "sideQuest", "icon": "fr_tomato", "prize": ["Coins 7"],
             "targets": [{"name": "sell", "action": "ac_sell_fruit", "count": 2}]}
        ])");
        AddPlayer();
        engine = &Root().AddChild("Quests").Add<QuestEngine>(DataRegistry::Get<Data::Quests>());
        BubbleTextManager::AddTo(Root());
        manager = &QuestManager::AddTo(Root());
        RunFrames();
        // The hedgehog's arrival switches it on.
        manager->SetEnabled(true);
        RunFrames(2);
    }

    Quests::Quest& Quest(std::string_view name) { return *engine->GetQuest(name); }
    QuestList& List() const { return manager->QuestListDialog(); }
    int Coins() { return Player::Instance()->Coins().Value(); }

    QuestEngine* engine = nullptr;
    QuestManager* manager = nullptr;
};

TEST_F(QuestManagerTest, ATutorialQuestsBubbleComesOnlyAfterItsStoryAndThenAfterItsDelay) {
    Quests::Quest& quest = Quest("plantTomato");
    engine->ActivateQuest(quest);
    engine->StartQuest(quest);
    // The story does not open in the same moment as the quest starts: at 0.3 s it is still closed,
    // by 0.8 s it is open.
    RunSeconds(0.3);
    EXPECT_FALSE(DialogManager::IsDialogOpen<StoryDialog>());
    RunSeconds(0.5);
    ASSERT_TRUE(DialogManager::IsDialogOpen<StoryDialog>());
    // While the story is told nothing else is shown, and quests do not open.
    RunSeconds(3);
    EXPECT_EQ(manager->BubbleDisplayingQuest(), nullptr);
    EXPECT_FALSE(engine->EnableStartQuests());
    EXPECT_TRUE(List().IsHidden());

    // The bubble's delay starts when the story closes. The three seconds spent in the open dialog
    // do not count towards it: one second after the close there is no bubble, after two there is.
    DialogManager::GetDialog<StoryDialog>()->Close();
    RunSeconds(1);
    EXPECT_EQ(manager->BubbleDisplayingQuest(), nullptr);
    RunSeconds(1);
    EXPECT_EQ(manager->BubbleDisplayingQuest(), &quest);
    EXPECT_TRUE(quest.IsTutorial());
    EXPECT_TRUE(quest.Targets().front().IsTutorial());
    EXPECT_FALSE(List().IsHidden());
    EXPECT_TRUE(engine->EnableStartQuests());
    // The bubble is still up, yet the queue is free: a shown bubble does not hold back the next
    // step.
    EXPECT_FALSE(manager->Queue().IsLocked());
}

TEST_F(QuestManagerTest, AQuestDoneBeforeItOpensStillTellsItsStoryAndItsRewardWaits) {
    // As a building repaired ahead of the quest that asks for it: the quest is complete as it starts.
    Quests::Quest& quest = Quest("plantTomato");
    // Three of three are reached before the quest is even activated, so StartQuest completes it
    // with no call to CompleteQuest.
    quest.Targets().front().SetProgress(3);
    engine->ActivateQuest(quest);
    engine->StartQuest(quest);
    ASSERT_TRUE(engine->IsQuestComplete("plantTomato"));
    RunSeconds(1);
    ASSERT_TRUE(DialogManager::IsDialogOpen<StoryDialog>());
    DialogManager::GetDialog<StoryDialog>()->Close();
    RunSeconds(2);
    EXPECT_EQ(manager->QuestWithReward(), "plantTomato");
    EXPECT_EQ(manager->BubbleDisplayingQuest(), nullptr) << "no bubble asks for what is done";
    EXPECT_FALSE(manager->Queue().IsLocked());
}

TEST_F(QuestManagerTest, ABubbleStepThatComesAfterTheRewardWasTakenAddsNothing) {
    Quests::Quest& quest = Quest("harvestTomato");
    engine->ActivateQuest(quest);
    engine->StartQuest(quest);
    ASSERT_TRUE(engine->CompleteQuest("harvestTomato"));
    // No time has run since the start, so the step that would show the bubble is still to come
    // when the reward is paid.
    manager->GetReward(quest);
    RunSeconds(3);
    // The late step must neither bring the element back nor keep the queue locked, or every later
    // step would wait behind it.
    EXPECT_EQ(List().Find(quest), nullptr);
    EXPECT_FALSE(manager->Queue().IsLocked());
    EXPECT_TRUE(manager->Queue().IsEmpty());
}

TEST_F(QuestManagerTest, EachRewardIsPaidOnceAndTheBubbleMovesOnToTheNext) {
    for (const char* name : {"harvestTomato", "sideQuest"}) {
        engine->ActivateQuest(Quest(name));
        engine->StartQuest(Quest(name));
        ASSERT_TRUE(engine->CompleteQuest(name));
    }
    RunFrames();
    // The rewards wait in the order of completion, and only the first is offered.
    EXPECT_EQ(manager->QuestWithReward(), "harvestTomato");
    EXPECT_NE(List().Find(Quest("harvestTomato"))->GetBubbleRT(), nullptr);
    const int before = Coins();
    manager->GetReward(Quest("harvestTomato"));
    // The second call pays nothing: the sum is 30, not 60. It does not pay the 7 of sideQuest
    // either, although that is by now the quest whose reward waits.
    manager->GetReward(Quest("harvestTomato"));
    EXPECT_EQ(Coins(), before + 30);
    EXPECT_EQ(manager->QuestWithReward(), "sideQuest");
    // The name of the waiting quest has already changed; the column is looked at after a frame has
    // passed.
    RunFrames();
    EXPECT_EQ(List().Find(Quest("harvestTomato")), nullptr);
    EXPECT_NE(List().Find(Quest("sideQuest"))->GetBubbleRT(), nullptr);
}

TEST_F(QuestManagerTest, ARewardOfSeveralItemsPaysEachOfThem) {
    Quests::Quest& quest = Quest("plantTomato");
    engine->ActivateQuest(quest);
    engine->StartQuest(quest);
    ASSERT_TRUE(engine->CompleteQuest("plantTomato"));
    // Read after the quest is complete, so that the difference below is what GetReward alone pays.
    const int coins = Coins(), gold = Player::Instance()->Gold().Value();
    manager->GetReward(quest);
    EXPECT_EQ(Coins(), coins + 40);
    // Both Gold entries are paid, 5 + 10 = 15; neither replaces the other.
    EXPECT_EQ(Player::Instance()->Gold().Value(), gold + 15);
}

TEST_F(QuestManagerTest, ADialogHidesTheColumnOnceAndItsCloseShowsItAgain) {
    Quests::Quest& quest = Quest("sideQuest");
    // Activating is enough for the column to list the quest; it is not started here.
    engine->ActivateQuest(quest);
    RunFrames();
    ASSERT_NE(List().Find(quest), nullptr);
    DialogManager::Open(ShowQuestStoryDialog{{"left coon_joy plant_story"}});
    RunFrames(2);
    EXPECT_TRUE(List().IsHidden());
    DialogManager::GetDialog<StoryDialog>()->Close();
    // Hides of the column nest, so if opening the dialog had hidden it twice, this one close would
    // leave it hidden.
    RunSeconds(1);
    EXPECT_FALSE(List().IsHidden());
}

}  // namespace
}  // namespace quoffles
