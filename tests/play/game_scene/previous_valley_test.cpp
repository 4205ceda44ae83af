// Another farm of the player's, found on the server: the screen stays locked while the chosen valley wins.

#include "app/game_scene/game_scene.h"
#include "engine/scene/node.h"
#include "save/game_state/farm_check.h"
#include "tests/play/boot_test.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/screen_lock_dialog.h"

namespace quoffles {
namespace {

/// The server's side, answered by the test.
class ScriptedFarmCheck final : public Component, public FarmCheck {
public:
    void AuthentificateSocialAndThenCheckFarm(int /*level*/, bool silent) override {
        ++checks;
        lastSilent = silent;
    }
    Task<bool> KeepCurrentValley() override { return keep.GetTask(); }
    Task<bool> SwitchToValley(PreviousValley valley) override {
        switchedTo = valley.farmId;
        return keep.GetTask();
    }
    Signal<const PreviousValley&>& evPreviousValleyFound() override { return found; }

    int checks = 0;
    bool lastSilent = false;
    std::string switchedTo;
    Promise<bool> keep;
    Signal<const PreviousValley&> found;

private:
    void Wake() override { Port<FarmCheck>::Provide(*this); }
};

class PreviousValleyTest : public BootTest {
protected:
    static bool Locked() {
        const auto lock = DialogManager::GetDialog<ScreenLockDialog>();
        return lock && lock->IsOpen();
    }
};

TEST_F(PreviousValleyTest, TheScreenStaysLockedUntilTheChosenValleyHasWonWhetherOrNotThatWorked) {
    Driver& driver = Boot();
    GameScene& scene = *GameScene::Instance();
    ScriptedFarmCheck& check = scene.GetNode().AddChild("FarmCheck").Add<ScriptedFarmCheck>();

    const auto keeping = scene.StartTask(scene.KeepCurrentValley());
    driver.RunFrames();
    EXPECT_TRUE(Locked());
    check.keep.Resolve(true);
    driver.Wait(1);
    EXPECT_TRUE(keeping.IsDone());
    EXPECT_FALSE(Locked());

    check.keep = Promise<bool>();
    const auto switching = scene.StartTask(scene.SwitchToValley({.farmId = "farm-2"}));
    driver.RunFrames();
    EXPECT_EQ(check.switchedTo, "farm-2");
    EXPECT_TRUE(Locked());
    check.keep.Reject(std::make_exception_ptr(std::runtime_error("the server is gone")));
    driver.Wait(1);
    EXPECT_TRUE(switching.IsDone());
    EXPECT_THROW(switching.Result(), std::runtime_error);
    EXPECT_FALSE(Locked());
    // The failure goes on to whoever started it, which here has heard of it.
    EXPECT_TRUE(driver.TakeUncaught().empty());

    // A resume of the own valley asks the server again, without a word when it cannot be reached.
    driver.Pause();
    driver.Resume();
    EXPECT_EQ(check.checks, 1);
    EXPECT_TRUE(check.lastSilent);
}

}  // namespace
}  // namespace quoffles
