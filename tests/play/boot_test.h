#pragma once

#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "features/levelup/level_up_dialog.h"
#include "quests/manager/quest_manager.h"
#include "quests/story/story_requests.h"
#include "tests/driver/game_waits.h"
#include "tests/driver/play_test.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {

/// A test of the real game.
class BootTest : public PlayTest {
protected:
    /// Launches the game, anew if it runs, and waits until the valley is on the screen.
    Driver& Boot() {
        Launch();
        return WaitForTheValley();
    }

    /// Waits until the valley is uncovered and, unless `closesStories` was cleared, until the stories that
    /// its quests tell on arrival, the newcomer's greeting among them, have been closed with the back key.
    Driver& WaitForTheValley() {
        Driver& driver = GetDriver();
        WaitForTheValleyUncovered(driver);
        if (closesStories) CloseStories();
        return driver;
    }

    /// Closes each story that the quests have to tell, as it comes, until none waits to be told.
    void CloseStories() { CloseArrivalStories(GetDriver()); }

    /// Whether WaitForTheValley closes the stories told on arrival.
    bool closesStories = true;

    /// A level gained along the way is celebrated by a dialog that holds the board until its OK is tapped:
    /// taps it away, if it is there or comes within a second.
    void CloseLevelUp() {
        Driver& driver = GetDriver();
        const auto shown = [] { return DialogManager::IsDialogOpen<LevelUpDialog>(); };
        driver.Wait(1);
        if (!shown()) return;
        driver.Wait(LevelUpDialogView::kShowSeconds);
        driver.Tap("Ok");
        driver.WaitUntil([&] { return !shown(); }, LevelUpDialogView::kHideSeconds + 1);
    }
};

}  // namespace quoffles
