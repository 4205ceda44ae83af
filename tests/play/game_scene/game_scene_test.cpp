// The game scene's controller in the running game: when it saves, and its cancel-actions button.

#include "app/game_scene/game_scene.h"

#include "board/level/default_level_manager.h"
#include "economy/player/player.h"
#include "engine/scene/node.h"
#include "objects/buildings/building.h"
#include "play/level/import_level.h"
#include "quests/engine/quest_engine.h"
#include "save/container/transaction.h"
#include "save/game_state/save_participants.h"
#include "tests/play/boot_test.h"
#include "tests/support/tables.h"

namespace quoffles {
namespace {

// Wraps the level's save function in a booted game to count saves or make one fail, and so learns
// when the scene's controller writes. A change to the player marks the scene dirty, and a frame
// run by the driver turns that into one save, while a pause saves without waiting for a frame. The
// other tests follow the counter behind the cancel button and a building that a finished quest
// repairs at the next start.
class GameSceneTest : public BootTest {
protected:
    /// Counts the local saves of the level, which every save of the own valley includes.
    /// The count outlives the test, since the game saves once more as it closes.
    int& CountLevelSaves() {
        SaveParticipant level = DefaultLevelManager::Participant();
        // The capture copies the old function before the assignment replaces it, so the wrapper
        // calls the level's own save and not itself.
        level.save = [original = level.save, saves = m_LevelSaves](bool local, bool remote) {
            if (local) ++*saves;
            return original(local, remote);
        };
        Service<SaveParticipants>().Add(SF_MANIFEST, level);
        return *m_LevelSaves;
    }

private:
    std::shared_ptr<int> m_LevelSaves = std::make_shared<int>(0);
};

TEST_F(GameSceneTest, ChangesOfOneFrameAreSavedOnceAfterItAndAPauseSavesAtOnce) {
    Driver& driver = Boot();
    int& saves = CountLevelSaves();
    GameScene& scene = *GameScene::Instance();
    ASSERT_TRUE(scene.IsStarted());
    // Idle frames must save nothing, or the counts below would not start from zero.
    driver.RunFrames(2);
    ASSERT_EQ(saves, 0);

    Player& player = *Player::Instance();
    // Three separate changes, 1 + 2 + 3 = 6 coins in all, come before any frame runs, yet they
    // cost a single save.
    for (int i = 1; i <= 3; ++i) player.Coins().Set(player.Coins().Value() + i);
    EXPECT_TRUE(scene.IsDirty());
    driver.RunFrames();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(scene.IsDirty());
    driver.RunFrames(3);
    EXPECT_EQ(saves, 1);

    // The scene is clean here, so this second save comes from the pause itself and not from a
    // pending change.
    driver.Pause();
    EXPECT_EQ(saves, 2);
    driver.Resume();
    driver.RunFrames();
    EXPECT_EQ(saves, 2);

    // What a cancelled transaction held never reached the disk, so all is saved again.
    FS::Transaction::Cancel();
    FS::Transaction::Begin();
    // Read before the next frame, whose save clears the flag again.
    EXPECT_TRUE(scene.IsDirty());
    driver.RunFrames();
    EXPECT_EQ(saves, 3);
}

TEST_F(GameSceneTest, AFailedSaveIsPassedOnAndTheChangeAfterItSavesAgain) {
    Driver& driver = Boot();
    // The next local save of the level fails, once.
    const auto fail = std::make_shared<bool>(true);
    SaveParticipant level = DefaultLevelManager::Participant();
    level.save = [original = level.save, fail](bool local, bool remote) {
        // The exchange clears the flag as it reads it, so one local save throws and later ones go
        // through; a call without local does not use the failure up.
        if (local && std::exchange(*fail, false)) throw std::runtime_error("the disk is full");
        return original(local, remote);
    };
    Service<SaveParticipants>().Add(SF_MANIFEST, level);
    GameScene& scene = *GameScene::Instance();
    // A direct call hands the error to its caller and spends the flag, which is why it is set
    // again for the save that a frame makes.
    EXPECT_THROW(scene.SaveGame(), std::runtime_error);

    *fail = true;
    Player& player = *Player::Instance();
    player.Coins().Set(player.Coins().Value() + 1);
    driver.RunFrames();
    // A save made by a frame has no caller in the test to catch it, so the error turns up among
    // the driver's uncaught ones.
    EXPECT_THAT(driver.TakeUncaught(), testing::Contains(testing::HasSubstr("the disk is full")));
    EXPECT_FALSE(*fail);
    int& saves = CountLevelSaves();
    driver.RunFrames();
    player.Coins().Set(player.Coins().Value() + 1);
    driver.RunFrames();
    // At least one and not exactly one, since the frame run before this change may have saved as
    // well.
    EXPECT_GE(saves, 1) << "the next change saves again";
    EXPECT_FALSE(scene.IsDirty());
}

TEST_F(GameSceneTest, TheCancelButtonShowsWhileMoreShowsThanHidesHaveComeAndAHideTooManyIsOwed) {
    Driver& driver = Boot();
    GameScene& scene = *GameScene::Instance();
    Node& button = scene.GetNode().AddChild("TestCancelButton");
    scene.SetCancelActionsButton(button);
    // Starting from nothing, the first scale of 1 can only come from the show.
    button.SetScale(Vec2(0));

    struct Step {
        bool show;
        int counter;
        float scale;
    };
    // The counter starts at -1 and the button is in from 0 upwards: two shows reach 1, two hides
    // return to -1 and take it out, a third hide makes -2, and then two shows are needed to reach
    // 0.
    const Step steps[] = {
        {true, 0, 1},
        {true, 1, 1},
        {false, 0, 1},
        {false, -1, 0},
        // A hide too many is owed to the next show, which then brings nothing in.
        {false, -2, 0},
        {true, -1, 0},
        {true, 0, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << (step.show ? "show" : "hide") << " to " << step.counter);
        step.show ? scene.ShowCancelActionsButton() : scene.HideCancelActionsButton();
        driver.Wait(0.6);
        EXPECT_EQ(scene.CancelButtonVisibility(), step.counter);
        EXPECT_NEAR(button.Scale().x, step.scale, 0.01);
    }
}

TEST_F(GameSceneTest, AValleyThatShowsUnfinishedWhatTheQuestsHaveRepairedGetsItFinishedAtTheStart) {
    // Looked up at each call, because a relaunch loads the valley again and a kept pointer would
    // belong to the old one.
    const auto mine = [] {
        return ImportLevel::Instance()->GetBoard()->GetBoardObjectOf<Building>("bl_copper_mine");
    };
    options.prepare = [] {
        UseTable<Data::Quests>(R"([{"name": "winterExpFinishSilverMine",
                                     "targets": [{"name": "t", "action": "ac_cut_weed", "count": 1}]}])");
    };
    Boot();
    ASSERT_NE(mine(), nullptr);
    EXPECT_EQ(mine()->GetState(), Building::State::RUINS) << "nothing has repaired it yet";

    ASSERT_TRUE(QuestEngine::Instance()->CompleteQuest("winterExpFinishSilverMine"));
    Driver& driver = GetDriver();
    driver.Relaunch();
    WaitForTheValley();
    EXPECT_EQ(mine()->GetState(), Building::State::FINISHED);
    driver.Relaunch();
    WaitForTheValley();
    EXPECT_EQ(mine()->GetState(), Building::State::FINISHED) << "and saved so";
}

}  // namespace
}  // namespace quoffles
