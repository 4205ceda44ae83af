// The help-action pointer in the running game: in its control mode it offers what the selected object asks
// for, acts on it when tapped, comes near the last touch, punches to draw the eye, and goes while the valley
// is rearranged or another control mode is chosen.

#include <fmt/format.h>

#include "economy/player/player.h"
#include "engine/assets/assets.h"
#include "engine/graphics/camera.h"
#include "engine/input/input_manager.h"
#include "engine/platform/device.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/image.h"
#include "features/hud/help_action.h"
#include "objects/active/active_object.h"
#include "objects/tasks/task.h"
#include "play/camera/area_manager.h"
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
        Shot(size.x > size.y ? "bush-on-its-side" : "bush-upright");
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

TEST_F(HelpActionPlayTest, ItShowsEachObjectsPictureOfTheInterfaceAndNeverTheLastObjectsPicture) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    Player::Instance()->SetControlMode(ControlMode::HelpAction);
    driver.RunFrames(2);
    const std::vector<std::string> interface = Service<Assets>().WithLabel("items");

    // A gift box asks only for a kick: the pointer shows the box as the shop does, not the board's drawing.
    TapObject(driver, "gb_gift_box");
    driver.Wait(0.5);
    ASSERT_TRUE(Help().HasContent());
    EXPECT_EQ(Help().ShownIcon(), "gb_gift_box");
    EXPECT_TRUE(std::ranges::binary_search(interface, std::string("gb_gift_box")));
    Shot("gift-box");

    // An object that offers a tool shows the tool, and the box's picture is gone.
    TapObject(driver, "ga_bush");
    driver.Wait(0.5);
    ASSERT_TRUE(Help().HasContent());
    EXPECT_NE(Help().ShownIcon(), "gb_gift_box");
    for (const Image* image : Help().Pointer().FindAllInChildren<Image>()) {
        if (image->GetSprite()) EXPECT_NE(image->GetSprite()->name, "gb_gift_box") << image->GetNode().Name();
    }
}

TEST_F(HelpActionPlayTest, AfterATouchItComesThreeQuartersOfAnInchFromItUnlessTheTouchWasBesideIt) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    Player::Instance()->SetControlMode(ControlMode::HelpAction);
    driver.RunFrames(2);
    const auto middle = [] {
        const Node& pointer = Help().Pointer();
        return WidgetToScreen(pointer).Apply(pointer.Require<Box>().LocalRect().Center());
    };
    const float dpi = Service<Device>().Dpi();
    ASSERT_GT(dpi, 0);

    // The tap lies far from the pointer's place: it comes toward the finger, on the way to its place.
    TapObject(driver, "ga_bush");
    driver.Wait(0.5);
    ASSERT_TRUE(Help().HasContent());
    const Vec2 touch = InputManager::LastPosition();
    EXPECT_NEAR(glm::distance(middle(), touch), HelpAction::kCorrectionInches * dpi, 2);
    EXPECT_TRUE(Help().IsLineShown());
    // The curve ends at the board's centre pointer, which stands below the middle of the screen, with dots
    // that do not crowd.
    const Node& line = *Help().Pointer().Parent()->Find("Line");
    std::vector<Vec2> dots;
    for (int i = 0; i < HelpAction::kLineDots; ++i) {
        const Node& dot = *line.Find(fmt::format("Dot{}", i));
        if (dot.IsActiveSelf()) dots.push_back(WidgetToScreen(line).Apply(Vec2(dot.Position())));
    }
    ASSERT_FALSE(dots.empty());
    const Vec2 aim = Camera::Main()->WorldToScreen(Vec2(AreaManager::Instance()->PointPosition()));
    EXPECT_LT(glm::distance(dots.back(), aim), 40);
    for (std::size_t i = 1; i < dots.size(); ++i) EXPECT_GT(glm::distance(dots[i], dots[i - 1]), 15);
    Shot("corrected");

    // Shown again without a touch, it stands at its place.
    Help().ShowHelp();
    const Vec2 place = middle();
    EXPECT_GT(glm::distance(place, touch), HelpAction::kCorrectionInches * dpi + 10);
    EXPECT_TRUE(Help().IsLineShown());

    // A touch on the pointer itself leaves it there, and without the curve.
    driver.Press(place);
    driver.Release();
    Help().CanUseCorrection();
    Help().ResetSelectObject();
    driver.RunFrames(2);
    ASSERT_TRUE(Help().HasContent());
    EXPECT_NEAR(glm::distance(middle(), place), 0, 1);
    EXPECT_FALSE(Help().IsLineShown());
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
