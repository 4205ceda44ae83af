/*
 * Boots the whole game with a chosen window shape and device id, then checks which poses are
 * allowed, which way the layout turns and how the camera's size follows. Launch options have to be
 * set before Boot; after that, a test changes the running game through Resize and Relaunch.
 */
#include "engine/base/port.h"
#include "engine/graphics/camera.h"
#include "engine/platform/preferences.h"
#include "engine/platform/simulated_device.h"
#include "engine/runtime/screen_pose.h"
#include "tests/play/boot_test.h"
#include "ui/images/images.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

class OrientationPlayTest : public BootTest {
protected:
    // Takes effect at a launch, so call it before Boot or Relaunch. The lambda holds its own copy
    // of the id.
    void WithDeviceId(std::string id) {
        options.prepare = [id] { dynamic_cast<SimulatedDevice&>(Service<Device>()).id = id; };
    }

    // The fallback -1 means nothing is stored, and differs from both choices, 0 and 255.
    static int StoredOption() { return Service<Preferences>().GetInt("kAutoRotationEnable", -1); }
};

TEST_F(OrientationPlayTest, AFreshInstallChoosesWhetherPortraitIsAllowedOnceAndForAll) {
    options.launch.size = {540, 960};
    WithDeviceId("1badcafe");
    Driver& driver = Boot();
    EXPECT_EQ(StoredOption(), 0);
    EXPECT_FALSE(Service<ScreenPose>().allowed.portrait);
    EXPECT_TRUE(Service<ScreenPose>().allowed.landscapeLeft);
    ASSERT_TRUE(OrientationService::HasInstance());
    EXPECT_TRUE(OrientationService::Instance()->IsVertical()) << "the shape decides, whatever is allowed";

    driver.Resize({1280, 720});
    driver.RunFrames(2);
    EXPECT_TRUE(OrientationService::Instance()->IsHorizontal());
    Shot("sideways");

    // On a fresh install an even id allows portrait, so the 0 below has to come from the stored
    // choice.
    WithDeviceId("0badcafe");
    driver.Relaunch();
    WaitForTheValley();
    EXPECT_EQ(StoredOption(), 0);
    EXPECT_FALSE(Service<ScreenPose>().allowed.portrait);
}

TEST_F(OrientationPlayTest, AnEvenIdAllowsPortrait) {
    WithDeviceId("2badcafe");
    Boot();
    EXPECT_EQ(StoredOption(), 255);
    EXPECT_TRUE(Service<ScreenPose>().allowed.portrait);
}

TEST_F(OrientationPlayTest, TheValleysLongSideSpansAsMuchUprightAsOnItsSide) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    const auto& level = Port<LevelImportStatus>::Get();
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->IsLevelLoaded()) << "a download now runs behind the valley, without a progress bar";

    const Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    const float upright = camera->Size();
    EXPECT_FLOAT_EQ(camera->VisibleRect().Height(), 2 * upright);

    driver.Resize({1280, 720});
    driver.RunFrames(2);
    // Size is half the visible height, so at this shape it falls to 720 / 1280 = 0.5625 of
    // `upright`.
    EXPECT_FLOAT_EQ(camera->VisibleRect().Width(), 2 * upright);
    driver.Resize({540, 960});
    driver.RunFrames(2);
    EXPECT_FLOAT_EQ(camera->Size(), upright);
}

}  // namespace
}  // namespace quoffles
