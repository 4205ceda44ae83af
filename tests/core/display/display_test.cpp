/*
 * Checks the frame cap, the on-screen rate and the choice of a low resolution by driving a
 * simulated engine frame by frame. The cap follows a shared count of requests, so the order of the
 * calls matters. The other two need the core services under the root and some frames run before
 * their state can be read.
 */
#include "core/core_services.h"
#include "core/display/fps.h"
#include "core/display/screen_resolution.h"
#include "engine/runtime/screen.h"
#include "engine/text/label.h"
#include "sdk/admin/admin_service.h"
#include "sdk/facade/corvane.h"
#include "tests/support/sdk_test.h"

namespace quoffles {
namespace {

using DisplayTest = SdkTest;

TEST_F(DisplayTest, TheRateIsHighWhileAnyRequestIsOutstanding) {
    std::vector<int> caps;
    // The count goes 0, 0, 1, 2, 1, 0, 1, then InitFPS clears it, then 1, 0. Without that reset
    // the last UseMinFPS would leave one request open and the cap at 60.
    for (const auto step : {FPS::InitFPS, FPS::UseMinFPS, FPS::UseMaxFPS, FPS::UseMaxFPS, FPS::UseMinFPS,
                            FPS::UseMinFPS, FPS::UseMaxFPS, FPS::InitFPS, FPS::UseMaxFPS, FPS::UseMinFPS}) {
        step();
        caps.push_back(Engine::Current().FrameCap());
    }
    EXPECT_THAT(caps, testing::ElementsAre(30, 30, 60, 60, 60, 30, 60, 30, 60, 30));
    // Three UseMinFPS calls end at a count of 0, but only the one that found it there already is
    // logged.
    EXPECT_THAT(TakeLog(LogType::Info), testing::Contains("FPS: UseMinFPS == 0").Times(1));
}

TEST_F(DisplayTest, OnlyAnAdministratorSeesTheSmoothedRate) {
    AddCoreServices(Root());
    const Label& label = FPS::Instance()->GetNode().Require<Label>();
    RunFrames();
    EXPECT_FALSE(label.IsLive());

    Corvane::SetAdmin(true);
    RunFrames(60);
    EXPECT_TRUE(label.IsLive());
    EXPECT_EQ(label.Text(), "FPS:30");
    // A frame of no length has no rate and must leave the reading alone. The next one runs at 60,
    // and the label moves a tenth of the way: 30 + 0.1 * (60 - 30) = 33.
    Engine::Current().RunFrame(0);
    Engine::Current().RunFrame(1.0 / 60);
    EXPECT_EQ(label.Text(), "FPS:33");

    // Takes effect without another frame.
    AdminService::Instance()->SetEnabled(false);
    EXPECT_FALSE(label.IsLive());
}

TEST_F(DisplayTest, ALowResolutionIsWantedOnlyOnAScreenLargerThanTheOptimal) {
    // Each case starts afresh, and the screen gets its size before the services are added to it.
    const auto wantsLowRes = [this](Vec2i screen) {
        Relaunch();
        Service<Screen>().Resize(screen);
        AddCoreServices(Root());
        RunFrames();
        ScreenResolution::UpdateResolution(true);
        return ScreenResolution::IsLowResWanted();
    };
    EXPECT_TRUE(wantsLowRes({1080, 1920}));
    EXPECT_FALSE(wantsLowRes({720, 1280}));
    // 1280 is wider than 720, yet this is the same screen turned, so the comparison must not
    // depend on orientation.
    EXPECT_FALSE(wantsLowRes({1280, 720}));
}

}  // namespace
}  // namespace quoffles
