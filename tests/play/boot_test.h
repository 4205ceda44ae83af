#pragma once

#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "features/levelup/level_up_dialog.h"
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

    Driver& WaitForTheValley() {
        Driver& driver = GetDriver();
        driver.WaitUntil([] {
            return Service<Scenes>().IsLoaded(SceneDirector::SCENE_GAME) &&
                   !SceneDirector::Instance()->Ground().IsActive();
        });
        return driver;
    }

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
