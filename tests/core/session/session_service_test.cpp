/*
 * Checks when play sessions start and end, what is stored about them, and when one counts as the
 * first of a new day. Time is simulated: the server time starts at a fixed noon, frames move it
 * slightly and the device skips ahead. The service is enabled first and starts a session in the
 * next frame; a pause ends it and the return starts another. The stored start and end carry a
 * session over to the next launch, and without a storage the sessions in memory follow one
 * another.
 */
#include "core/session/session_service.h"

#include "core/clock/game_clock.h"
#include "core/core_services.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/time.h"
#include "tests/support/memory_storage.h"
#include "tests/support/sdk_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

constexpr int kDay = 86'400;
// 100 * 86400 + 43200 = 8683200, the number that the expected events below spell out. Half a day
// lies on either side, so short skips stay on the same date.
constexpr int kNoon = 100 * kDay + kDay / 2;
constexpr char kStart[] = "SESSION_START_TIMESTAMP";
constexpr char kEnd[] = "SESSION_END_TIMESTAMP";

TEST(Session, IsOfTheNextDayWhenThePreviousOneBeganOnAnotherUtcDate) {
    const auto isNextDay = [](SessionSpan previous, int start) {
        return Session{{start, start}, previous}.IsNextDaySession();
    };
    // From the first to the last second of one UTC day, almost 24 hours apart. The next check is
    // one second apart but crosses midnight, so dates count and not elapsed time.
    EXPECT_FALSE(isNextDay({kDay, kDay}, 2 * kDay - 1));
    EXPECT_TRUE(isNextDay({2 * kDay - 1, 2 * kDay - 1}, 2 * kDay));
    EXPECT_TRUE(isNextDay({kDay, 2 * kDay + 5}, 2 * kDay + 9)) << "its end does not count";
    EXPECT_TRUE(isNextDay({2 * kDay, 2 * kDay}, kDay)) << "a clock that went back";
    EXPECT_TRUE(isNextDay({kDay, kDay}, 366 * kDay)) << "the same date a year later";
}

class SessionServiceTest : public SdkTest {
protected:
    SessionServiceTest() {
        Utils::InitializeServerTime(kNoon, false);
        AddCoreServices(Root());
    }

    /// Enables the service as boot does, and runs the frame in which it starts.
    void Boot(IStorage* storage) {
        // Null leaves the port without a storage, which the service has to cope with.
        if (storage) Port<IStorage>::Provide(*storage);
        Sessions().SetEnabled(true);
        RunFrames();
    }

    void StayAway(int seconds) {
        Engine::Current().SetPaused(true);
        // While paused there is no session. The time must be skipped between pause and return, or
        // the new session would start at the old time.
        EXPECT_FALSE(Sessions().GetSession());
        m_Device.Skip(seconds);
        Engine::Current().SetPaused(false);
    }

    static SessionService& Sessions() { return *SessionService::Instance(); }
    // Throws if no session is running, so it is for use after Boot only.
    static Session Running() { return Sessions().GetSession().value(); }

    // Belongs to the fixture and not to the running game, so it keeps its values across Relaunch.
    MemoryStorage m_Storage;
};

TEST_F(SessionServiceTest, DoesNothingUntilBootEnablesIt) {
    RunFrames(2);
    // A pause and return must not start a session either as long as the service is disabled.
    StayAway(0);
    EXPECT_FALSE(Sessions().GetSession());
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Boot(&m_Storage);
    EXPECT_FALSE(Running().PreviousSession);
    EXPECT_EQ(Running().TimeSincePreviousSesssion(), 0);
    // Both stamps are written at the start, so an end is on record even if the game stops before
    // the first regular stamp.
    EXPECT_EQ(m_Storage.GetValue(kStart), kNoon);
    EXPECT_EQ(m_Storage.GetValue(kEnd), kNoon);
    EXPECT_THAT(TakeEvents("SessionStart"), ElementsAre(EventParameters{{"fromBackground", "False"},
                                                                        {"startTime", "8683200"},
                                                                        {"enabled", "True"},
                                                                        {"isNextDay", "False"}}));
}

TEST_F(SessionServiceTest, StampsTheEndEverySixtiethFrameForTheNextLaunch) {
    Boot(&m_Storage);
    while (Time::FrameCount() < 59) RunFrames();
    // After 59 frames the end is still the start; the sixtieth frame writes it. Sixty frames at 30
    // a second make the 2 seconds expected below.
    EXPECT_EQ(m_Storage.GetValue(kEnd), kNoon);
    RunFrames();
    EXPECT_EQ(Running().EndTime, kNoon + 2);

    // The time passes while the game is not running. The gap is counted from the last stamped end,
    // kNoon + 2, and is therefore exactly 901.
    Relaunch([this] { m_Device.Skip(901); });
    AddCoreServices(Root());
    Boot(&m_Storage);
    EXPECT_THAT(Running().PreviousSession, Optional(FieldsAre(kNoon, kNoon + 2)));
    EXPECT_EQ(Running().TimeSincePreviousSesssion(), 901);
}

TEST_F(SessionServiceTest, TakesAnUnknownEndAsNowAndFallsBackOnTheOldPreference) {
    Service<Preferences>().SetInt(kStart, 50);
    // Both places have a start and no end. The storage wins with 70, and the missing end is taken
    // as the present moment.
    m_Storage.SetValue(kStart, 70);
    Boot(&m_Storage);
    EXPECT_THAT(Running().PreviousSession, Optional(FieldsAre(70, kNoon)));

    // Only with the storage empty does the preference, 50, come into use.
    m_Storage.Clear();
    Sessions().StartSession(false);
    EXPECT_THAT(Running().PreviousSession, Optional(FieldsAre(50, kNoon)));
}

TEST_F(SessionServiceTest, ComingBackStartsASessionThatFollowsTheOneSetAside) {
    Boot(&m_Storage);
    TakeEvents();
    std::vector<int> starts;
    Sessions().WatchSessions(*this, [&](const Session& session) { starts.push_back(session.StartTime); });

    StayAway(kDay);
    // The watcher is called at once for the running session and again for the new one, hence two
    // starts.
    EXPECT_THAT(starts, ElementsAre(kNoon, kNoon + kDay));
    // The previous end equals its start because too few frames ran for a later stamp.
    EXPECT_THAT(TakeEvents("SessionStart"), ElementsAre(EventParameters{{"fromBackground", "True"},
                                                                        {"startTime", "8769600"},
                                                                        {"enabled", "True"},
                                                                        {"prevSessionStart", "8683200"},
                                                                        {"prevSessionEnd", "8683200"},
                                                                        {"isNextDay", "True"}}));

    // The previous session now began on this same day, so the new one is not the first of the day.
    Sessions().StartSession(false);
    EXPECT_FALSE(Running().IsNextDaySession()) << "the daily resets must not come twice";
}

TEST_F(SessionServiceTest, WithoutAStorageSessionsStillFollowOneAnother) {
    Boot(nullptr);
    // Reaches the sixtieth frame, where the end is stamped, with no storage to write to.
    RunFrames(60);
    StayAway(kDay);
    EXPECT_TRUE(Running().IsNextDaySession());

    Sessions().StartSession(false);
    EXPECT_FALSE(Running().IsNextDaySession());
    // Another day goes by without a pause; a direct start must notice the new date as well.
    m_Device.Skip(kDay);
    Sessions().StartSession(false);
    EXPECT_TRUE(Running().IsNextDaySession());
}

}  // namespace
}  // namespace quoffles
