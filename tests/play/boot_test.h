#pragma once

#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "tests/driver/play_test.h"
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
};

}  // namespace quoffles
