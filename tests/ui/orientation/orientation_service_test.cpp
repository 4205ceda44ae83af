/*
 * Checks the service that measures the screen, announces changes and decides which turns the
 * device may make. Tests alter the engine's Screen, ScreenPose and Preferences, and a frame then
 * lets the service compare the new state with its last measurement. Changes to the device's own
 * rotation switch are picked up when the game resumes, so those tests pause and unpause the engine
 * instead. The portrait option lives in the preferences and outlasts a service, which lets a test
 * destroy one and add another to play a restart.
 */
#include "ui/orientation/orientation_service.h"

#include "engine/platform/preferences.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "tests/support/allocations.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;

constexpr AllowedTurns kAll{};
// Fields left out of a designated initializer keep their defaults, so both landscape turns stay
// allowed.
constexpr AllowedTurns kLandscapeOnly{.portrait = false, .portraitUpsideDown = false};
constexpr AllowedTurns kNone{false, false, false, false};

class OrientationServiceTest : public EngineTest {
protected:
    // Resized before a service exists, so the first measurement is already upright and is not
    // announced as a turn.
    OrientationServiceTest() { Service<Screen>().Resize({1080, 1920}); }

    // The counters are connected after the service has been added, so they see only what it sends
    // from then on.
    OrientationService& AddService() {
        OrientationService& service = Root().AddChild("OrientationService").Add<OrientationService>();
        service.evOrientationChanged.Connect(*this, [this] { ++m_Changes; });
        service.evOneSecondPassed.Connect(*this, [this] { ++m_Seconds; });
        return service;
    }

    static ScreenPose& Pose() { return Service<ScreenPose>(); }
    // Reads and clears the count, so each expectation covers only the changes since the last call.
    int TakeChanges() { return std::exchange(m_Changes, 0); }

    int m_Changes = 0;
    int m_Seconds = 0;
};

TEST_F(OrientationServiceTest, TellsPhonesFromTabletsByTheScreensShape) {
    struct Case {
        Vec2i size;
        bool vertical;
        bool tablet;
        float match;
        float delta;
    };
    // The delta is long side over short side minus 16/9: 2560 / 1600 = 1.6 gives -0.1778. That
    // ratio still makes a tablet while 1800 / 1080, about 1.667, makes a phone, so the boundary
    // lies between them. A square counts as upright and as a tablet. Match 0 scales by width and 1
    // by height, which comes to the short side on phones and the long side on tablets.
    const Case cases[] = {
        {{1080, 1920}, true, false, 0, 0},        {{1920, 1080}, false, false, 1, 0},
        {{1536, 2048}, true, true, 1, -0.4444f},  {{2048, 1536}, false, true, 0, -0.4444f},
        {{1600, 2560}, true, true, 1, -0.1778f},  {{1080, 1728}, true, true, 1, -0.1778f},
        {{1080, 1800}, true, false, 0, -0.1111f}, {{800, 800}, true, true, 1, -0.7778f},
        {{1080, 2340}, true, false, 0, 0.3889f},
    };
    OrientationService& service = AddService();
    for (const Case& c : cases) {
        Service<Screen>().Resize(c.size);
        RunFrames();
        SCOPED_TRACE(testing::Message() << c.size.x << "x" << c.size.y);
        EXPECT_EQ(service.IsVertical(), c.vertical);
        EXPECT_NE(service.IsHorizontal(), c.vertical);
        const OrientationObserver::CanvasData canvas = service.Observer().CalcCanvasData();
        EXPECT_EQ(canvas.IsTablet, c.tablet);
        EXPECT_EQ(canvas.MatchWidthOrHeight, c.match);
        EXPECT_THAT(canvas.DeltaAspectRatio, FloatNear(c.delta, 1e-3f));
        EXPECT_EQ(canvas.ReferenceResolution, c.vertical ? Vec2(1080, 1920) : Vec2(1920, 1080));
    }
}

TEST_F(OrientationServiceTest, AnnouncesWhenTheShapeOrTheSafeAreaChangesAndTheReportAgrees) {
    OrientationService& service = AddService();
    RunFrames(3);
    EXPECT_EQ(TakeChanges(), 0) << "the first measurement is only stored";
    // With no safe area given by the pose, the whole screen is used.
    EXPECT_EQ(service.SafeArea(), (Rect{{0, 0}, {1080, 1920}}));

    Service<Screen>().Resize({1920, 1080});
    // Two frames but one announcement: the second frame finds nothing new.
    RunFrames(2);
    EXPECT_EQ(TakeChanges(), 1);
    EXPECT_TRUE(service.IsHorizontal());

    // A turn through half a circle keeps the size.
    Pose().orientation = ScreenOrientation::LandscapeRight;
    RunFrames(2);
    EXPECT_EQ(TakeChanges(), 1);
    EXPECT_EQ(service.CurData().Orientation(), ScreenOrientation::LandscapeRight);

    // The report runs ahead of the size, which is what counts.
    Pose().orientation = ScreenOrientation::Portrait;
    RunFrames(2);
    EXPECT_EQ(TakeChanges(), 0);
    EXPECT_EQ(service.CurData().Orientation(), ScreenOrientation::LandscapeRight);
    Service<Screen>().Resize({1080, 1920});
    RunFrames();
    EXPECT_EQ(TakeChanges(), 1);
    EXPECT_TRUE(service.IsVertical());
    // Size and reported orientation agree again now that the resize has caught up with the report.
    EXPECT_TRUE(service.CurData().IsFullMatch());

    // The notch moves to the other end.
    Pose().safeArea = Rect{{0, 0}, {1080, 1840}};
    RunFrames();
    Pose().safeArea = Rect{{0, 80}, {1080, 1920}};
    RunFrames();
    EXPECT_EQ(TakeChanges(), 2);
    EXPECT_EQ(service.SafeArea(), (Rect{{0, 80}, {1080, 1920}}));
}

TEST_F(OrientationServiceTest, MeasuringAnUnchangedScreenTakesNoMemory) {
    OrientationService& service = AddService();
    // The simulation is switched on so that its part of the measurement is covered too. The frames
    // that follow let one-time work finish before allocations are counted.
    service.ToggleSimDevice();
    RunFrames(2);
    EXPECT_EQ(CountAllocations([&service] {
                  for (int i = 0; i < 100; ++i) service.Observer().Tick();
              }),
              0);
}

TEST_F(OrientationServiceTest, SimulatesANotchedPhoneAlongTheRealScreensLongSide) {
    OrientationService& service = AddService();
    RunFrames();
    OrientationObserver& observer = service.Observer();

    // Each call moves one step round a cycle of three: simulated, simulated and inverted, off. The
    // info text changes at once, the measured data only with the next frame.
    service.ToggleSimDevice();
    EXPECT_EQ(observer.GetSimInfo(), "sim \n device: OnePlus6T \n invert: False");
    RunFrames();
    EXPECT_EQ(TakeChanges(), 1);
    EXPECT_EQ(service.CurData().Size(), Vec2i(1080, 2340));
    // The notch takes 79 off the long side: 2340 - 79 = 2261. Upright it is cut from the far end.
    EXPECT_EQ(service.SafeArea(), (Rect{{0, 0}, {1080, 2261}}));
    // The simulated size does not replace the real one, which stays available as rawSize.
    EXPECT_EQ(service.CurData().rawSize, Vec2i(1080, 1920));

    Service<Screen>().Resize({1920, 1080});
    RunFrames();
    EXPECT_EQ(service.CurData().Size(), Vec2i(2340, 1080));
    EXPECT_EQ(service.CurData().Orientation(), ScreenOrientation::LandscapeLeft);
    // On its side the notch is at the low end, so the area starts at 79 and reaches 2340.
    EXPECT_EQ(service.SafeArea(), (Rect{{79, 0}, {79 + 2261, 1080}}));

    service.ToggleSimDevice();
    RunFrames();
    // Inverting swaps the ends: LandscapeLeft becomes LandscapeRight, and the 79 moves to the high
    // end.
    EXPECT_EQ(service.CurData().Orientation(), ScreenOrientation::LandscapeRight);
    EXPECT_EQ(service.SafeArea(), (Rect{{0, 0}, {2261, 1080}}));
    Service<Screen>().Resize({1080, 1920});
    RunFrames();
    EXPECT_EQ(service.SafeArea(), (Rect{{0, 79}, {1080, 79 + 2261}}));
    EXPECT_THAT(service.CurData().ToString(), testing::HasSubstr("Orientation=PortraitUpsideDown"));

    service.ToggleSimDevice();
    RunFrames();
    EXPECT_EQ(observer.GetSimInfo(), "sim \n device: None \n invert: False");
    EXPECT_FALSE(service.CurData().simData);
    EXPECT_EQ(service.CurData().Size(), Vec2i(1080, 1920));
    // Four changes since the last count: a resize, the inversion, a resize back and switching off.
    EXPECT_EQ(TakeChanges(), 4);
    EXPECT_THAT(TakeLog(LogType::Warning), Contains(testing::HasSubstr("evOrientationChanged")));
}

TEST_F(OrientationServiceTest, ADevicesIdChoosesThePortraitOptionOnceAndForAll) {
    struct Case {
        const char* id;
        int stored;
    };
    // The outcome fits the parity of the first character's code: '0' (48), '2' (50) and 'b' (98)
    // are even and store 255; '1' (49) and 'a' (97) are odd and store 0. In the last case the
    // first byte, 0xD0, is even yet 0 is stored, so the parity of a single byte does not explain
    // it.
    for (const Case& c : {Case{"0abc", 255}, Case{"2xyz", 255}, Case{"b123", 255}, Case{"1abc", 0},
                          Case{"a123", 0}, Case{"\xd0\x91", 0}}) {
        SCOPED_TRACE(c.id);
        // The choice is kept in the preferences, so without this each later case would find the
        // first one's answer.
        Service<Preferences>().RemoveAll();
        m_Device.id = c.id;
        EXPECT_TRUE(OrientationService::GetAutorotateToPortrait()) << "on until chosen";
        OrientationService::TryRandomAutorotateToPortrait();
        EXPECT_EQ(Service<Preferences>().GetInt("kAutoRotationEnable", -1), c.stored);
        EXPECT_EQ(OrientationService::GetAutorotateToPortrait(), c.stored != 0);
        EXPECT_EQ(Pose().allowed.portrait, c.stored != 0);
        EXPECT_EQ(Pose().allowed.portraitUpsideDown, c.stored != 0);
        EXPECT_TRUE(Pose().allowed.landscapeLeft && Pose().allowed.landscapeRight);

        // This id would lead to the opposite choice, which shows that the stored value wins over
        // the id.
        m_Device.id = c.stored ? "1" : "0";
        OrientationService::TryRandomAutorotateToPortrait();
        EXPECT_EQ(Service<Preferences>().GetInt("kAutoRotationEnable", -1), c.stored) << "chosen once";
    }
}

TEST_F(OrientationServiceTest, AppliesAStoredOptionAtStartAndLeavesTheScreenAloneWithout) {
    // Differs from the default, so a service that applied something without a stored option would
    // be noticed.
    Pose().allowed = {.portraitUpsideDown = false};
    AddService();
    RunFrames();
    EXPECT_EQ(Pose().allowed, AllowedTurns{.portraitUpsideDown = false});

    // Destroyed at once so that the next AddService starts afresh, this time with an option to
    // read.
    Root().Find("OrientationService")->DestroyNow();
    Service<Preferences>().SetInt("kAutoRotationEnable", 0);
    AddService();
    RunFrames();
    EXPECT_EQ(Pose().allowed, kLandscapeOnly);
    EXPECT_TRUE(Pose().rotatesAutomatically);
}

TEST_F(OrientationServiceTest, TheDevicesSwitchSuspendsEveryTurnUntilItIsBackOn) {
    Service<Preferences>().SetInt("kAutoRotationEnable", 0);
    AddService();
    RunFrames();

    // Flipping the field alone changes nothing. The service looks at the switch when the engine
    // resumes, hence the pause and unpause after each flip.
    Pose().autoRotates = false;
    Engine::Current().SetPaused(true);
    Engine::Current().SetPaused(false);
    EXPECT_EQ(Pose().allowed, kNone);

    // The player's choice in the meantime is what the switch gives back.
    OrientationService::SetAutorotateToPortrait(true);
    // The new choice is stored at once but must not unlock the screen while the switch is off.
    EXPECT_EQ(Pose().allowed, kNone);
    EXPECT_EQ(Service<Preferences>().GetInt("kAutoRotationEnable"), 255);

    Pose().autoRotates = true;
    Engine::Current().SetPaused(true);
    Engine::Current().SetPaused(false);
    EXPECT_EQ(Pose().allowed, kAll);

    // A restart with the switch off must not take the locked screen for what the game allows, even with
    // no option stored to apply again.
    Service<Preferences>().Remove("kAutoRotationEnable");
    Pose().autoRotates = false;
    Engine::Current().SetPaused(true);
    Engine::Current().SetPaused(false);
    // The service goes away while the turns are suspended. The allowed set it should give back
    // must therefore outlive it, since the pose now says that nothing is allowed.
    Root().Find("OrientationService")->DestroyNow();
    AddService();
    RunFrames();
    Pose().autoRotates = true;
    Engine::Current().SetPaused(true);
    Engine::Current().SetPaused(false);
    EXPECT_EQ(Pose().allowed, kAll);
}

TEST_F(OrientationServiceTest, TicksOnceASecondWhileEnabled) {
    OrientationService& service = AddService();
    // The extra 0.05 keeps the third tick clear of the edge of the run.
    RunSeconds(3.05);
    EXPECT_EQ(std::exchange(m_Seconds, 0), 3);

    RunSeconds(0.5);
    service.SetEnabled(false);
    RunFrames();
    service.SetEnabled(true);
    service.SetEnabled(false);
    service.SetEnabled(true);
    // Half a second had passed before the disabling, so a timer that carried on would have fired
    // by 1.4.
    RunSeconds(0.9);
    EXPECT_EQ(m_Seconds, 0) << "restarted by the last enabling";
    // 0.9 + 2.05 = 2.95 seconds since the last enabling, hence two ticks. A second timer left over
    // from the repeated enabling would double them.
    RunSeconds(2.05);
    EXPECT_EQ(m_Seconds, 2);

    service.SetEnabled(false);
    RunSeconds(2);
    EXPECT_EQ(m_Seconds, 2);
}

TEST_F(OrientationServiceTest, AHandlerThatThrowsSparesTheOthers) {
    OrientationService& service = AddService();
    // Connected between the counter and the later handler, so the exception is thrown before the
    // last one gets its turn.
    service.evOrientationChanged.Connect(*this, [] { throw std::runtime_error("broken layout"); });
    int later = 0;
    service.evOrientationChanged.Connect(*this, [&later] { ++later; });
    // The first measurement is stored without an announcement, so it has to be over before the
    // resize can count as a change.
    RunFrames();
    Service<Screen>().Resize({1920, 1080});
    RunFrames();
    EXPECT_EQ(later, 1);
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre(testing::HasSubstr("broken layout")));
}

}  // namespace
}  // namespace quoffles
