/*
 * Tests the test driver itself with tiny games: launches, pauses and quits, the simulated clocks,
 * seeds, background work, scripts and screenshots. A game is launched with the fixture's `options`
 * and then stepped through the Driver, directly or by script text. Services are read from the
 * launch that is running, and what has to outlast a launch goes through the preferences.
 */
#include <future>
#include <sstream>
#include <thread>

#include "engine/data/random.h"
#include "engine/graphics/rasterizer.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/platform/disk_files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/simulated_device.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/background.h"
#include "tests/driver/play_test.h"
#include "tests/driver/script.h"
#include "tests/play/sample_scene.h"

namespace quoffles {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The task of LoadSingle is handed back as the game's start, so an exception from `build` comes
// out of the launch. `build` is copied into the lambda, which is kept beyond this call.
Game GameOf(SceneBuilder build) {
    return {.start = [build](const LaunchOptions&) -> Task<> {
        Service<Scenes>().Register("only", build);
        return Service<Scenes>().LoadSingle("only");
    }};
}

/// Counts its pauses in the preferences, and quits on the back key.
class Saver : public Component {
    void Update() override {
        if (Service<Input>().WasBackPressed()) Engine::Current().Quit(3);
    }
    void OnPause(bool paused) override {
        Preferences& preferences = Service<Preferences>();
        if (paused) preferences.SetInt("saves", preferences.GetInt("saves") + 1);
    }
};

class DriverTest : public PlayTest {
protected:
    Driver& LaunchSaver() {
        return Launch(GameOf([](Node& root) { root.Add<Saver>(); }));
    }

    /// What the script prints.
    std::string RunScript(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream output;
        ScriptRunner(output).Run(GetDriver(), script);
        return output.str();
    }
};

TEST_F(DriverTest, EveryWayOfEndingPausesOnceAndTheNextLaunchFindsWhatWasSaved) {
    // The count of saves: the first relaunch pauses the running game (1), Pause does so again (2),
    // relaunching while paused adds nothing, and the quit on the back key adds the last (3).
    // Relaunching a game that has quit adds none.
    Driver& driver = LaunchSaver();
    driver.Relaunch();
    driver.Pause();
    driver.Relaunch();

    driver.Back();
    EXPECT_FALSE(driver.IsRunning());
    EXPECT_EQ(driver.ExitCode(), 3);
    driver.Wait(1);
    EXPECT_THAT([&] { driver.TapAt({1, 1}); }, ThrowsMessage<DriveError>("The game has quit"));

    driver.Relaunch();
    EXPECT_EQ(Service<Preferences>().GetInt("saves"), 3);
}

TEST_F(DriverTest, TheDevicesClocksGoOnThroughPausesLeapsAndLaunches) {
    Driver& driver = LaunchSaver();
    const auto start = driver.GetDevice().WallClock().milliseconds;
    const auto bootTime = driver.GetDevice().BootTime();

    RunScript("wait 2\npause\nwait 10\nskip 100\nresume");
    // 62 frames: one for the launch, 60 for two seconds at 30 a second, one for the resume. The
    // wait and the skip during the pause move the clocks but run no frame.
    EXPECT_EQ(Time::FrameCount(), 1 + 60 + 1);
    driver.Relaunch(1000);

    // 2 + 10 + 100 + 1000 seconds make 1,112,000 ms; the other 67 are two frames of 33.3 ms, that
    // of the resume and the first of the new launch.
    EXPECT_NEAR(driver.GetDevice().WallClock().milliseconds - start, 1'112'067, 2);
    EXPECT_EQ(driver.GetDevice().BootTime(), bootTime);
}

TEST_F(DriverTest, ASeedRepeatsItsNumbersButNotTheIdsOfAnEarlierLaunch) {
    const auto launchWith = [&](std::uint64_t seed) {
        options.seed = seed;
        LaunchSaver();
        return std::pair(Service<Random>().Range(0, 1 << 30), Service<Random>().NewGuid());
    };
    const auto first = launchWith(7);
    const auto second = launchWith(7);
    EXPECT_EQ(first.first, second.first);
    EXPECT_NE(first.second, second.second);
    EXPECT_NE(launchWith(8).first, first.first);
}

TEST_F(DriverTest, BackgroundWorkIsDoneByTheNextFrameUnlessTheTestSaysOtherwise) {
    Driver& driver = LaunchSaver();
    TaskGroup tasks;
    const auto slow =
        tasks.Start(InBackground([] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }));
    driver.RunFrames();
    EXPECT_TRUE(slow.Succeeded());

    // With the waiting left on, the next frame would stand still until the promise is answered,
    // which happens only after the five seconds.
    driver.SetWaitsForBackgroundWork(false);
    std::promise<void> answer;
    const auto silent =
        tasks.Start(InBackground([answered = answer.get_future().share()] { answered.wait(); }));
    driver.Wait(5);
    EXPECT_TRUE(silent.IsRunning());
    answer.set_value();
}

TEST_F(DriverTest, AFirstSceneThatCannotBeBuiltFailsTheLaunchAndFreesTheFolder) {
    const Game broken = GameOf([](Node&) { throw std::runtime_error("no such picture"); });
    EXPECT_THAT([&] { Launch(broken); }, ThrowsMessage<std::exception>("no such picture"));
    EXPECT_TRUE(LaunchSaver().IsRunning());
}

TEST_F(DriverTest, AScriptTapsByNameOrTextAndDumpsWhatShows) {
    Launch(SampleGame());
    // The text mixes in a comment, a blank line, a CRLF ending, stray spaces, and names with and
    // without quotes. The dump is taken before the drag, so the commands after it cannot change
    // what it shows.
    const std::string dump = RunScript(
        "# A comment\n\nresize 540x960\r\n tap  \"Ask me\" \ntap Yes, it is\n"
        "tap Row 1\ndump\ndrag 100 800 200 800\nwheel -1\ntap-at 5 900\nback\n"
        "shot " +
        folder.Path("a shot.png"));
    EXPECT_THAT(dump, testing::StartsWith("Interface [12 12 528 449]\n  Card [12 12 528 449]\n"));
    EXPECT_THAT(dump, ContainsRegex("\n    Status \"Picked 1\" \\[[0-9 ]+\\]\n"));
    EXPECT_THAT(dump, Not(testing::AnyOf(HasSubstr("Question"), HasSubstr("Row 30"))));
    EXPECT_EQ(Bitmap::Decode(ReadDiskFile(folder.Path("a shot.png"))).Size(), Vec2i(540, 960));
}

TEST_F(DriverTest, AShotRightAfterAResizeIsAsCrispAsALaterOneAndTakesNoTime) {
    Driver& driver = Launch(SampleGame());
    RunScript("resize 800x600\npause\nresize 540x960");
    EXPECT_EQ(Service<Screen>().Size(), Vec2i(800, 600)) << "a paused game was resized";
    driver.Resume();

    const auto frames = Time::FrameCount();
    // Taken without running a frame, yet it must already equal, byte for byte, the picture drawn a
    // second later.
    const Bitmap atOnce = driver.Screenshot();
    EXPECT_EQ(Time::FrameCount(), frames);
    driver.Wait(1);
    EXPECT_TRUE(atOnce.EncodePng() == Rasterize(Service<Renderer>().Frame()).EncodePng());
}

TEST_F(DriverTest, AScriptStopsAtTheLineThatFails) {
    Launch(SampleGame());
    // The cases run one after another in a single launch, so the one that pauses stands last;
    // further up, it would make a later tap fail with its own message.
    const std::pair<std::string, std::string> cases[] = {
        {"wait 0\njump", "Line 2 (jump): There is no such command"},
        {"tap-at 1", "Expected: tap-at X Y"},
        {"back 1", "Expected: back"},
        {"wait soon", "\"soon\" is no number"},
        {"wait -1", "Cannot wait for -1 s"},
        {"skip -1", "Cannot skip -1 s"},
        {"tap-at 5000 1", "is off the screen"},
        {"tap Nobody", "No visible widget has the name or text \"Nobody\""},
        {"resize 0x0", "is no size"},
        {"shot " + folder.Path("nowhere/shot.png"), "Cannot write"},
        {"pause\ntap Ask", "The game is paused"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_THAT([&] { RunScript(script); }, ThrowsMessage<DriveError>(HasSubstr(message))) << script;
    }

    const Object owner;
    // The game is still paused from the last case, so this first throws in the frame that the
    // resume runs, and the driver reports it as a DriveError.
    Engine::Current().On(Phase::DueWork).Connect(owner, [] { throw std::runtime_error("broken"); });
    EXPECT_THAT([&] { RunScript("resume"); },
                ThrowsMessage<DriveError>(HasSubstr("Uncaught exception: broken")));
}

}  // namespace
}  // namespace quoffles
