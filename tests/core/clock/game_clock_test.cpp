/*
 * Drives the game's clock through anchoring, restarts, reboots, changed wall clocks and
 * fast-forwarding on a simulated device. An anchor ties a given time to the device's uptime, and
 * later readings add the uptime that has passed, the stored offset and the fast-forwarded seconds.
 * Anchor, offset and fast-forward are kept in the preferences, so several tests relaunch the game
 * or read the file on disk to see what survives.
 */
#include "core/clock/game_clock.h"

#include <limits>

#include "core/session/session_service.h"
#include "engine/platform/preferences.h"
#include "sdk/facade/corvane.h"
#include "tests/support/sdk_test.h"

namespace quoffles::Utils {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;
using enum TimeInitializationStatus;

constexpr int kDeviceTime = SimulatedDevice::kFirstWallClock.UnixSeconds();

// Compares the whole message and needs something to call, which is why the tests wrap the refused
// call in a lambda.
auto Refuses(const char* message) {
    return ThrowsMessage<std::logic_error>(StrEq(message));
}

class GameClockTest : public SdkTest {
protected:
    static Preferences& Store() { return Service<Preferences>(); }
    // Reads the file and not the service, so a value that was set but not yet written out does not
    // count.
    std::string StoreOnDisk() { return m_Files.Read(m_Files.DataPath("preferences.json")); }
};

TEST_F(GameClockTest, CannotBeReadUntilAnchoredAndThenRunsOnTheUptime) {
    EXPECT_EQ(GetTimeInitializationStatus(), NotInitialized);
    EXPECT_TRUE(ServerTimeRequiresInitialization());
    EXPECT_THAT([] { ServerTime(); }, Refuses("Server time hasn't been previously set. Use SetServerTime"));

    InitializeServerTime(1000, false);
    EXPECT_EQ(GetTimeInitializationStatus(), InitializedWithServerTime);
    EXPECT_FALSE(ServerTimeRequiresInitialization());
    EXPECT_EQ(ServerTime(), 1000);
    RunSeconds(5);
    EXPECT_EQ(ServerTime(), 1005);
}

TEST_F(GameClockTest, HoldsAcrossARestartAndCountsTheTimeAway) {
    InitializeServerTime(1000, false, 20);
    EXPECT_THAT(StoreOnDisk(),
                testing::AllOf(HasSubstr("k_SavedDeviceBootTime"), HasSubstr("k_ServerTimeOffset")))
        << "a crash right now must find the whole anchor";

    Relaunch([this] { m_Device.Skip(600); });
    EXPECT_FALSE(ServerTimeRequiresInitialization());
    // 1000 from the server, 20 of offset and 600 seconds spent away.
    EXPECT_EQ(ServerTime(), 1620);
}

TEST_F(GameClockTest, AfterARebootItAsksForANewAnchorAndKeepsItsOffset) {
    InitializeServerTime(1000, false, 20);
    Relaunch([this] { m_Device.Reboot(500); });
    EXPECT_TRUE(ServerTimeRequiresInitialization());
    EXPECT_THAT([] { ServerTime(); }, Refuses("Device uptime has not been updated after device restart."));

    // The new uptime is now greater than the one saved with the anchor, so comparing uptimes alone
    // would no longer reveal the reboot.
    m_Device.Skip(2 * SimulatedDevice::kFirstUptimeSeconds);
    EXPECT_TRUE(ServerTimeRequiresInitialization()) << "also once the uptime has overtaken the anchor's";

    AnchorToServerTime(9000);
    EXPECT_FALSE(ServerTimeRequiresInitialization());
    // The offset of 20 given with the first anchor outlives both the reboot and the new anchor.
    EXPECT_EQ(ServerTime(), 9020);
}

TEST_F(GameClockTest, SettingTheWallClockGainsNothing) {
    // A second and a half, a day ahead and a day back.
    for (const int shiftMs : {1500, 86'400'000, -86'400'000}) {
        InitializeServerTime(1000, false);
        m_Device.SetWallClock({m_Device.WallClock().milliseconds + shiftMs});
        EXPECT_EQ(ServerTime(), 1000);

        Relaunch([this] { m_Device.Skip(7); });
        EXPECT_EQ(ServerTime(), 1007);
        // Unlike after a reboot, the time can still be read here, as the uptime ran on. The clock
        // only asks to be anchored anew, even for the smallest of the shifts.
        EXPECT_TRUE(ServerTimeRequiresInitialization()) << shiftMs;
    }
}

TEST_F(GameClockTest, OnDeviceTimeTheOffsetIsIgnoredAndCannotBeChanged) {
    InitializeServerTime(1000, false, 500);
    InitializeServerTime(2000, true, 42);
    EXPECT_EQ(GetTimeInitializationStatus(), InitializedWithDeviceTime);
    EXPECT_EQ(ServerTime(), 2000);
    EXPECT_THAT([] { SetServerTimeOffset(7); },
                Refuses("SetServerTimeOffset can't be called when fake time is set"));

    InitializeServerTime(3000, false);
    // No offset is passed this time, so the stored 500 applies again. The 42 passed with the
    // device time was not stored.
    EXPECT_EQ(ServerTime(), 3500);
}

TEST_F(GameClockTest, ReachingTheServerAfterPlayingOnDeviceTimeMakesNoJump) {
    AnchorToDeviceTime();
    Store().SetInt(kFastForwardedTime, 3600);
    m_Device.Skip(10);

    AnchorToServerTime(kDeviceTime - 900);
    EXPECT_EQ(GetTimeInitializationStatus(), InitializedWithServerTime);
    // The player had already seen the device's time plus 10 seconds and the forwarded hour, and
    // the clock must go on from there although the server is 900 seconds behind the first device
    // time.
    EXPECT_EQ(ServerTime(), kDeviceTime + 10 + 3600);
    // 900 to make up for the server and 10 for the time played. The forwarded hour is kept apart
    // and must not be counted into the offset as well.
    EXPECT_EQ(GetServerTimeOffset(), 910);
}

TEST_F(GameClockTest, DeviceTimeThatARebootMadeUnreadableGivesWayToTheServer) {
    AnchorToDeviceTime();
    Relaunch([this] { m_Device.Reboot(); });
    AnchorToServerTime(5000);
    // With the old anchor unreadable there is no time to continue from, so no offset is made up
    // and the server's time is taken as it is.
    EXPECT_EQ(ServerTime(), 5000);
}

TEST_F(GameClockTest, AnAbsurdOffsetDoesNotWrapTheClockRound) {
    InitializeServerTime(kDeviceTime, false, std::numeric_limits<int>::max());
    // The sum does not fit an int, so it stops at the greatest value instead of turning negative.
    EXPECT_EQ(ServerTime(), std::numeric_limits<int>::max());
}

TEST_F(GameClockTest, TheDevicesCalendarIsLocalAndFastForwarded) {
    m_Device.SetWallClock({250});
    m_Device.utcOffset = 3 * 3600;
    Store().SetInt(kFastForwardedTime, 86'400);
    EXPECT_EQ(DateTimeNow().ToIso8601(), "1970-01-02T03:00:00.250+03:00");
    // Counts from the first day of year 1. The 719,163 days reach 2 January 1970, so the forwarded
    // day is already among them; the three hours are the UTC offset.
    EXPECT_DOUBLE_EQ(CurrentTime(), 719'163 * 86'400.0 + 3 * 3600 + 0.25);
}

TEST_F(GameClockTest, OnlyAnAdministratorFastForwards) {
    InitializeServerTime(1000, false);
    // Both signals write into one list, which shows their order: the new session starts first, and
    // its start time already includes the jump.
    std::vector<std::string> heard;
    Root().Add<SessionService>().evSessionStarted.Connect(*this, [&](const Session& session) {
        heard.push_back(fmt::format("session at {}", session.StartTime));
    });
    evTimeFastForwarded().Connect(*this, [&](int seconds) { heard.push_back(fmt::format("+{}", seconds)); });

    EXPECT_THAT([] { FastForwardCurrentTime(60); },
                Refuses("Cant access admin tools without AdminFeatures enabled!"));
    EXPECT_EQ(ServerTime(), 1000);

    Corvane::SetAdmin(true);
    FastForwardCurrentTime(60);
    FastForwardCurrentTime(120);
    EXPECT_THAT(heard, ElementsAre("session at 1060", "+60", "session at 1180", "+120"));
    EXPECT_EQ(ServerTime(), 1180);
    // Passing false leaves out the 180 forwarded seconds.
    EXPECT_EQ(ServerTime(false), 1000);
}

TEST_F(GameClockTest, AResetForgetsTheFastForwardAndTheStampsMadeUnderIt) {
    const std::array keys = {"kFastForwardedTime", "RESTORE_ENERGY_START_TIME",
                             "MY_FARM_LAST_VISIT_SERVER_TIME"};
    for (const char* key : keys) Store().SetInt(key, 300);
    InitializeServerTime(1000, false);
    std::vector<int> heard;
    evTimeFastForwarded().Connect(*this, [&](int seconds) { heard.push_back(seconds); });

    ResetFastForwarded();
    EXPECT_EQ(ServerTime(), 1000);
    EXPECT_THAT(heard, ElementsAre(0));
    // The keys must be gone from the file by the time the reset returns, not just from memory.
    for (const char* key : keys) EXPECT_THAT(StoreOnDisk(), Not(HasSubstr(key)));
}

}  // namespace
}  // namespace quoffles::Utils
