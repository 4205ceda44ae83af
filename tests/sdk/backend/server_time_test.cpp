/*
 * Checks the clock that the SDK sets from the server's replies, polls again at an interval and
 * moves on with the device's uptime in between. The settings have to be replaced before the SDK
 * starts, and the handshake gives the first time. Counting the "/gettime" requests then shows when
 * the clock was polled.
 */
#include "sdk/backend/server_time.h"

#include "sdk/settings/corvane_settings.h"
#include "tests/sdk/backend/backend_test.h"

namespace quoffles {
namespace {

class ServerTimeTest : public BackendTest {
protected:
    static void UseServerTime(bool use, int interval) {
        CorvaneSettings settings = CorvaneSettings::Instance();
        settings.useServerTime = use;
        settings.syncTimeInterval = interval;
        CorvaneSettings::Replace(settings);
    }

    int TimeRequests() const {
        const std::vector<std::string> paths = SentPaths();
        return static_cast<int>(std::ranges::count(paths, std::string("/gettime")));
    }

    // Matches the time in the handshake's answer. The polled time lies far beyond it, so the
    // clock's value tells which reply set it last.
    static constexpr std::int64_t kHello = 1'700'000'000'000;
    static constexpr std::int64_t kPolled = 2'000'000'000'000;
};

TEST_F(ServerTimeTest, TheClockRunsOnTheUptimeFromTheLastReplyAlsoThroughAPause) {
    UseServerTime(true, 30);
    m_Http.On("/gettime").Answer([](const HttpRequest&) {
        return Signed(Json::Object{{"time", Timestamp{kPolled}}});
    });
    StartWithSession();
    ASSERT_TRUE(ServerTimeSynchronizer::IsServerTimeReady());
    const std::int64_t sinceHello = Corvane::Server::CurrentTime().milliseconds - kHello;
    // Time passes with no frame run, as in a pause. The clock must gain exactly 2500 ms without
    // asking the server.
    m_Device.Skip(2.5);
    EXPECT_EQ(Corvane::Server::CurrentTime().milliseconds - kHello, sinceHello + 2500);
    EXPECT_EQ(TimeRequests(), 0);

    // Passes the 30-second interval once but not twice, so one poll is due and its reply is less
    // than a second old.
    RunSeconds(30.5);
    EXPECT_EQ(TimeRequests(), 1);
    const std::int64_t sincePoll = Corvane::Server::CurrentTime().milliseconds - kPolled;
    EXPECT_GE(sincePoll, 0);
    EXPECT_LT(sincePoll, 1000);
}

TEST_F(ServerTimeTest, AnIntervalOfNothingAsksEveryFrameAndANewIntervalStartsTheCountdownAgain) {
    UseServerTime(true, 0);
    m_Http.On("/gettime").Answer([](const HttpRequest&) {
        return Signed(Json::Object{{"time", Timestamp{kPolled}}});
    });
    StartWithSession();
    const int before = TimeRequests();
    // With an interval of 0 a request leaves on each frame, so five frames make five.
    RunFrames(5);
    EXPECT_EQ(TimeRequests() - before, 5);

    ServerTimeSynchronizer::Instance()->SetInterval(30);
    const int counted = TimeRequests();
    // Half a second short of the new interval nothing may be sent; the second run after it reaches
    // 30.5 and sends one.
    RunSeconds(29.5);
    EXPECT_EQ(TimeRequests(), counted);
    RunSeconds(1);
    EXPECT_EQ(TimeRequests(), counted + 1);
}

TEST_F(ServerTimeTest, WithoutTheSettingThereIsNoClockButTheDevices) {
    UseServerTime(false, 30);
    StartWithSession();
    // Longer than the interval, so a running synchronizer would have sent a request by now.
    RunSeconds(40);
    EXPECT_FALSE(ServerTimeSynchronizer::IsServerTimeReady());
    EXPECT_EQ(Corvane::Server::CurrentTime(), m_Device.WallClock());
    EXPECT_EQ(TimeRequests(), 0);
}

}  // namespace
}  // namespace quoffles
