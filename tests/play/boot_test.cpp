/*
 * Drives the start of the game up to the valley, or to the panel that holds it up, with server
 * faults, version files, clock changes and failing downloads. The fixture listens to the analytics
 * from the launch on and keeps events and error reports apart, and the tests judge a start mostly
 * by these records and by the loaded scenes. What has to be in place before the first frame goes
 * into m_Prepare. Server faults are set between Launch and WaitForTheValley, since the server is
 * reached through the running game's services.
 */
#include "tests/play/boot_test.h"

#include "app/boot/version_check.h"
#include "core/clock/game_clock.h"
#include "core/identity/user_profile.h"
#include "core/session/session_service.h"
#include "engine/net/network_http.h"
#include "engine/platform/preferences.h"
#include "engine/platform/simulated_device.h"
#include "engine/text/label.h"
#include "sdk/analytics/analytics_log.h"
#include "sdk/settings/services_config.h"
#include "server/stand_in_server.h"
#include "tests/support/fake_content.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Status = Utils::TimeInitializationStatus;

// A current version above the game's own announces an update, and the supported one decides its
// kind: 0.1 lies below the game's version, so the update may be skipped, while 999.0 lies above
// it, so it may not.
constexpr std::string_view kOptionalUpdate = R"({"current": "999.0", "supported": "0.1"})";
constexpr std::string_view kRequiredUpdate = R"({"current": "999.0", "supported": "999.0"})";

class BootSequenceTest : public BootTest {
protected:
    BootSequenceTest() {
        // Runs again at each launch. The records are cleared first, so a test that launches
        // several times sees those of its latest start alone.
        options.prepare = [this] {
            m_Events.clear();
            m_ErrorReports.clear();
            Service<AnalyticsLog>().evAdded.Connect(*this, [this](const AnalyticsRecord& record) {
                if (record.type == AnalyticsRecord::Type::Event) m_Events.push_back(record);
                if (record.type == AnalyticsRecord::Type::Error) m_ErrorReports.push_back(record.name);
            });
            // Looked up at launch, so a test may set it at any time before. Tests use it in place
            // of options.prepare, because assigning that would drop the listener above.
            if (m_Prepare) m_Prepare();
        };
    }

    static server::StandInServer& Server() { return Service<server::StandInServer>(); }
    void Publish(std::string_view versions) const { folder.Put("data/server/versions/debug.json", versions); }

    /// The parameter of each event of that name.
    std::vector<std::string> Reported(std::string_view name, std::string_view parameter) const {
        // One entry for each matching value, in the order of recording. An event without the
        // parameter adds nothing, so the length of the list also tells how often the event came
        // with it.
        std::vector<std::string> found;
        for (const AnalyticsRecord& event : m_Events) {
            for (const auto& [key, value] : event.values) {
                if (event.name == name && key == parameter) found.push_back(ToText(value));
            }
        }
        return found;
    }

    /// Also shows that boot stays there, and that the texts fit either way up.
    Driver& WaitAt(const std::string& panel) {
        Driver& driver = GetDriver();
        driver.WaitUntil([&] { return driver.Sees(panel); });
        // Three seconds pass at each size, so the check of the scenes below comes at least six
        // seconds after the panel appeared. The window is left at 1280 by 720.
        for (const Vec2i& size : {Vec2i(540, 960), Vec2i(1280, 720)}) {
            driver.Resize(size);
            driver.Wait(3);
            for (Label* label : driver.Find(panel).node->FindAllInChildren<Label>()) {
                EXPECT_FALSE(label->Overflows() || label->Text().starts_with('#')) << label->Text();
            }
            Shot(fmt::format("{}-{}", panel, size.x));
        }
        EXPECT_FALSE(Service<Scenes>().IsLoaded("game"));
        return driver;
    }

    // Cut to whole seconds, which is why comparisons with the game's time allow a difference of
    // one.
    static int DeviceTime() { return static_cast<int>(Service<Device>().WallClock().UnixSeconds()); }

    std::function<void()> m_Prepare;
    std::vector<AnalyticsRecord> m_Events;
    std::vector<std::string> m_ErrorReports;
};

TEST_F(BootSequenceTest, WithTheServerUpEveryStepRunsInOrderAndTheGameIsOnServerTime) {
    Boot();
    std::string steps;
    for (const AnalyticsRecord& event : m_Events) {
        // Other events may come in between and are left out. The match below is on the beginning
        // alone, so later steps of the same kind do no harm.
        if (event.name.starts_with("FS_") || event.name == "Scene Start") steps += event.name + " ";
    }
    EXPECT_THAT(steps,
                testing::StartsWith(
                    "Scene Start FS_CheckApplicationVersionAsync_Start FS_CheckApplicationVersionAsync_End "
                    "FS_PreloadImagesDataAsync_Start FS_PreloadImagesDataAsync_End "
                    "FS_LoadDataAsync_Start FS_LoadDataAsync_End "
                    "FS_AddDirectorScene_Start FS_AddDirectorScene_End "
                    "FS_AddResourcesScene_Start FS_AddResourcesScene_End "
                    "FS_InitTimeServiceAsync_Start FS_InitTimeServiceAsync_End FS_AsyncSwitchToGameScene "));
    EXPECT_THAT(Reported("FS_DirectorEndLoading", "scene"), ElementsAre("dialogs", "shared", "game"));
    // The game scene starts the own valley, whose load is timed.
    EXPECT_THAT(Reported("Scene Start", "name"), ElementsAre("preload", "own valley"));
    // One entry each: the valley is loaded once, and the end of its load is reported too.
    EXPECT_THAT(Reported("FS_LoadOwnLevelAsync_Start", "time"), testing::SizeIs(1));
    EXPECT_THAT(Reported("FS_LoadOwnLevelAsync_End", "time"), testing::SizeIs(1));
    EXPECT_THAT(m_ErrorReports, IsEmpty());

    EXPECT_EQ(Utils::GetTimeInitializationStatus(), Status::InitializedWithServerTime);
    EXPECT_NEAR(Utils::ServerTime(), DeviceTime(), 1);
    EXPECT_TRUE(SessionService::Instance()->GetSession());
    EXPECT_EQ(Service<Scenes>().Active().Name(), "game");
    EXPECT_FALSE(Service<Scenes>().IsLoaded("Scenes/preload"));
    EXPECT_EQ(Service<AnalyticsLog>().CrashMetadata().at("UserID"), Utils::GetFullUserProfileId());
}

TEST_F(BootSequenceTest, TheClipboardEndsWithThePlayersIdAndAnothersIsKept) {
    for (const auto& [copied, kept] : {std::pair("123::abc::", "123::abc::"), {"hello", ""}}) {
        // The text has to be on the clipboard before the start, which reads it and then puts the
        // player's id there.
        m_Prepare = [&] { Service<Device>().SetClipboard(copied); };
        const SimulatedDevice& device = Boot().GetDevice();
        EXPECT_THAT(device.clipboard, HasSubstr("::" + device.id + "::"));
        EXPECT_EQ(Utils::InitialClipboardValue(), kept);
    }
}

TEST_F(BootSequenceTest, AFirstRunGoesOnWithDeviceTimeWhateverIsWrongWithTheServer) {
    const std::pair<server::Faults, std::string> cases[] = {
        {{.down = true}, ""},
        {{.errorStatus = 503}, "503"},
        {{.wrongSignature = true}, "Response signature is invalid"},
        {{.silent = true}, "timed out"},
        {{.delaySeconds = 60}, "timed out"},
    };
    for (int run = 0; const auto& [faults, error] : cases) {
        SCOPED_TRACE(run);
        // Each case gets a data directory of its own, "0" to "4", because a directory that has
        // been played in would no longer make a first run.
        options.launch.dataDir = folder.Path(std::to_string(run++));
        // True for the silent server and for the one that answers after 60 seconds. These two get
        // an Http with a patience of 0.05 seconds.
        const bool stalls = error == "timed out";
        m_Prepare = [stalls] {
            if (stalls) Provide<Http, NetworkHttp>(HttpLimits{.patienceSeconds = 0.05});
        };
        Launch();
        Server().SetFaults(faults);
        // If this file were read, the start would stop at the update panel. Reaching the valley
        // therefore shows that a version check that fails holds nothing up. The case of the wrong
        // signature goes without the file.
        if (!faults.wrongSignature) Server().SetVersionFile("debug.json", kRequiredUpdate);
        WaitForTheValley();

        EXPECT_EQ(Utils::GetTimeInitializationStatus(), Status::InitializedWithDeviceTime);
        EXPECT_NEAR(Utils::ServerTime(), DeviceTime(), 1);
        // A single matcher asks for exactly one report, so a first run does not ask for the time
        // again after a failure.
        EXPECT_THAT(Reported("ServerTimeError", "Error"), ElementsAre(HasSubstr(error)));
        EXPECT_THAT(Reported("ServerTimeError", "NetworkStatus"),
                    ElementsAre("ReachableViaLocalAreaNetwork"));
        if (stalls) {
            // The two waits are bounded separately: the version check gives up after about 1 and
            // the time service after about 2, so a server that stalls delays the start by about 3
            // for both.
            EXPECT_NEAR(std::stod(Reported("FS_CheckApplicationVersionAsync_End", "time").at(0)), 1, 0.1);
            EXPECT_NEAR(std::stod(Reported("FS_InitTimeServiceAsync_End", "time").at(0)), 2, 0.2);
        }
    }
}

TEST_F(BootSequenceTest, OnlyARebootMakesTheGameWaitForTheServerAndEachOkAsksAgain) {
    // This start has the server's time. The next one finds the server down and still reaches the
    // valley, which leaves the reboot as the only reason for the panel later on.
    Boot();
    Launch();
    Server().SetFaults({.down = true});
    WaitForTheValley().GetDevice().Reboot();

    Launch().GetDevice().reachability = Reachability::NotReachable;
    Server().SetFaults({.down = true});
    WaitAt("TimePanel").Tap("OK");
    Driver& driver = WaitAt("TimePanel");
    // Two entries, one for the attempt at the start and one for the attempt that the first OK set
    // off.
    EXPECT_THAT(Reported("ServerTimeError", "NetworkStatus"), ElementsAre("NotReachable", "NotReachable"));

    // Only the server recovers. The device still says NotReachable, and the start goes on all the
    // same once OK is tapped.
    Server().SetFaults({});
    driver.Tap("OK");
    WaitForTheValley();
    EXPECT_NEAR(Utils::ServerTime(), DeviceTime(), 1);
}

TEST_F(BootSequenceTest, AClockOnDeviceTimeTakesTheServersAfterARebootAndNeverJumpsBefore) {
    for (const bool reboots : {true, false}) {
        options.launch.dataDir = folder.Path(reboots ? "rebooted" : "clock set");
        Launch();
        Server().SetFaults({.down = true});
        SimulatedDevice& device = WaitForTheValley().GetDevice();
        // Put in before the time is read, so that the readings before and after the restart are
        // both taken with it in place.
        Service<Preferences>().SetInt(Utils::kFastForwardedTime, 500);
        const int shown = Utils::ServerTime();
        // The embedded server reads the same wall clock, so it is an hour ahead of the game's.
        reboots ? device.Reboot(3600) : device.SetWallClock(Timestamp::FromSeconds(DeviceTime() + 3600));

        Boot();
        EXPECT_EQ(Utils::GetTimeInitializationStatus(), Status::InitializedWithServerTime);
        // The wall clock is 3600 seconds ahead in both runs. After a reboot the game's time moves
        // by that hour, and without one it stays where it was, though the status names the
        // server's time both times. The 4 seconds leave room for the restart.
        EXPECT_NEAR(Utils::ServerTime(), reboots ? shown + 3600 : shown, 4);
    }
}

TEST_F(BootSequenceTest, AnOptionalUpdateCanStillBeSkippedAfterALookAtTheStore) {
    Publish(kOptionalUpdate);
    Launch();
    WaitAt("UpdatePanel").Tap("Update");
    EXPECT_THAT(GetDriver().GetDevice().openedUrls, ElementsAre(ServicesConfig::Current().storePageUrl));
    // Waiting for the same panel again shows that the visit to the store did not dismiss it.
    WaitAt("UpdatePanel").Tap("Skip");
    WaitForTheValley();
}

TEST_F(BootSequenceTest, ARequiredUpdateNeverLetsTheGameStart) {
    Publish(kRequiredUpdate);
    // WaitAt thus checks that the panel's texts fit in Russian.
    m_Prepare = [] { static_cast<SimulatedDevice&>(Service<Device>()).language = "ru"; };
    Launch();
    Driver& driver = WaitAt("UpdatePanel");
    EXPECT_FALSE(driver.Sees("Skip"));
    driver.Tap("Update");
    driver.Wait(30);
    EXPECT_EQ(driver.GetDevice().openedUrls.size(), 1);
    // The director scene is added after the version check, so its absence half a minute later
    // shows that the start never got past the check.
    EXPECT_FALSE(Service<Scenes>().IsLoaded("director"));
}

TEST_F(BootSequenceTest, OnlyAWellFormedFileWithANewerVersionAnnouncesAnUpdate) {
    using enum UpdateNeed;
    const std::pair<std::string, UpdateNeed> cases[] = {
        {R"({"current": "1.2.3", "supported": "1.2.3"})", None},
        {R"({"current": "1.2", "supported": "1.3"})", None},
        {R"({"current": "1.10", "supported": "1.2.3"})", Optional},
        {R"({"current": "1.2.3.0", "supported": "1.2"})", Optional},
        {R"({"current": "1.3", "supported": "1.3"})", Required},
        {R"({"current": "1.3"})", None},
        {R"({"current": "2", "supported": "1.3"})", None},
        {R"({"current": "2.0.0.0.0", "supported": "1.3"})", None},
        {R"({"current": "2.-1", "supported": "1.3"})", None},
        {R"({"current": 2.5, "supported": "1.3"})", None},
        {"<html>", None},
        {" \n", None},
    };
    Driver& driver = Boot();
    for (const auto& [file, need] : cases) {
        Publish(file);
        TaskGroup tasks;
        // The check is called directly in a game that already runs, so one start serves the whole
        // table, and the version is given here instead of being the game's own.
        const Task<UpdateNeed> check = tasks.Start(CheckForUpdate(ParseVersion("1.2.3")));
        driver.WaitUntil([&] { return check.IsDone(); });
        EXPECT_EQ(check.Result(), need) << file;
    }
}

TEST_F(BootSequenceTest, AFailedDownloadIsRetriedAndAfterTheSecondBootGoesOn) {
    // With 1 the first OK brings the download in. With 99 two panels are answered, the third
    // attempt fails too, and the start goes on without asking again.
    for (const int failures : {1, 99}) {
        FakeContent* content = nullptr;
        m_Prepare = [&] {
            content = &Provide<ContentSource, FakeContent>();
            content->sizes = {{"Preload", 1000}};
            content->failures = failures;
        };
        Launch();
        for (int panel = 0; panel < std::min(failures, 2); ++panel) WaitAt("ContentPanel").Tap("OK");
        WaitForTheValley();
        EXPECT_EQ(content->downloaded.size(), failures == 1 ? 2 : 3);
        // The size left to download falls from 1000 to 0 only when an attempt succeeds; after 99
        // failures it is still there.
        EXPECT_EQ(content->sizes["Preload"] == 0, failures == 1);
    }
}

TEST_F(BootSequenceTest, TheScreenIsCoveredFromTheFirstFrameAndAcrossASwitch) {
    options.launch.size = {540, 960};
    Driver& driver = Launch();
    // Asserted at every step until the game scene is loaded, so a single uncovered moment ends the
    // test.
    for (; !Service<Scenes>().IsLoaded("game"); driver.RunFrames()) ASSERT_TRUE(driver.Sees("loading_logo"));
    WaitForTheValley();
    EXPECT_FALSE(driver.Sees("loading_logo"));

    SceneDirector::FadeOut();
    driver.Wait(0.1);
    Shot("closing");
    driver.Wait(0.3);
    SceneDirector::SetLoadProgress(0.6f, "600/1000 Kb");
    driver.RunFrames();
    EXPECT_TRUE(driver.Sees("600/1000 Kb"));
    Shot("progress");

    driver.Resize({1280, 720});
    // The game scene is already the loaded one, so this switch opens it anew, now with the window
    // on its side.
    SceneDirector::Instance()->AsyncSwitchToScene("game");
    for (const char* moment : {"opening1", "opening2", "opening3"}) {
        driver.Wait(0.2);
        Shot(moment);
    }
    WaitForTheValley();
}

}  // namespace
}  // namespace quoffles
