// The help-action pointer in the running game: in its control mode it offers what the selected object asks
// for, acts on it when tapped, punches to draw the eye, and goes while the valley is rearranged or another
// control mode is chosen.

#include "economy/player/player.h"
#include "features/hud/help_action.h"
#include "objects/active/active_object.h"
#include "objects/tasks/task.h"
#include "play/modes/mode_manager.h"
#include "tests/driver/object_taps.h"
#include "tests/play/boot_test.h"

namespace quoffles {
namespace {

class HelpActionPlayTest : public BootTest {
protected:
    static HelpAction& Help() { return static_cast<HelpAction&>(*Port<HelpActionPointer>::Get()); }
    static int Scheduled(std::string_view kind) {
        auto* object = dynamic_cast<ActiveObject*>(&FindTappableObject(kind));
        const IActiveObjectTask* task = object ? object->AssignedTask() : nullptr;
        return task ? task->Scheduled() : 0;
    }
};

TEST_F(HelpActionPlayTest, ItOffersTheSelectedObjectsNeedActsOnItAndGoesWithItsControlMode) {
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(1280, 720)}) {
        SCOPED_TRACE(size.x);
        options.launch.size = size;
        Driver& driver = Boot();
        ASSERT_FALSE(Help().IsHelpShown()) << "not in the control mode of icons";
        Player::Instance()->SetControlMode(ControlMode::HelpAction);
        driver.RunFrames(2);
        EXPECT_TRUE(Help().IsHelpShown());
        EXPECT_FALSE(Help().HasContent()) << "nothing is selected yet";

        TapObject(driver, "ga_bush");
        driver.Wait(0.5);
        ASSERT_TRUE(Help().HasContent());
        EXPECT_FALSE(Help().ShownIcon().empty());
        EXPECT_GT(Help().PunchTimer(), 2) << "a new object restarts the punch's period";
        Shot("bush");
        const int before = Scheduled("ga_bush");
        driver.Tap("HelpAction");
        driver.RunFrames(2);
        EXPECT_EQ(Scheduled("ga_bush"), before + 1) << "the pointer's tap acts on the object";

        ModeManager::Instance()->EnterMoveObjectMode();
        driver.RunFrames(2);
        EXPECT_FALSE(Help().IsHelpShown()) << "moving objects hides it";
        ModeManager::Instance()->ExitCurrentMode();
        driver.RunFrames(2);
        EXPECT_TRUE(Help().IsHelpShown());

        Player::Instance()->SetControlMode(ControlMode::IconTouch);
        driver.RunFrames(2);
        EXPECT_FALSE(Help().IsHelpShown());
    }
}

TEST_F(HelpActionPlayTest, ItPunchesOnItsFirstFrameAndThenEveryPeriod) {
    Driver& driver = Boot();
    Player::Instance()->SetControlMode(ControlMode::HelpAction);
    driver.RunFrames(2);
    EXPECT_GT(Help().PunchTimer(), HelpAction::kHelpActionButtonTime - 0.2f) << "punched at once";
    driver.Wait(HelpAction::kHelpActionButtonTime - 0.5);
    const float late = Help().PunchTimer();
    EXPECT_LT(late, 1);
    driver.Wait(1);
    EXPECT_GT(Help().PunchTimer(), late) << "punched again";
}

}  // namespace
}  // namespace quoffles
