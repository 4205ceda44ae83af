/*
 * Drives the rewarded video service through a recording agent, so that a test decides when a video
 * pays, closes, fails or becomes available. The checks cover what follows from those events: the
 * result of the task or callback, the sound's mute state, the daily counts in the player's storage
 * and the reported events. The fixture sets the server clock to 22:00 UTC before the service
 * starts, which leaves two hours to the change of day.
 */
#include "economy/ads/rewarded_ad_service.h"

#include "core/clock/game_clock.h"
#include "sdk/ads/advertisement.h"
#include "tests/support/fake_ad_agent.h"
#include "tests/support/memory_storage.h"
#include "tests/support/sdk_test.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Divides by 86,400 without remainder: 19,676 whole days.
constexpr int kDay = 1'700'006'400;  // A midnight, UTC.
constexpr int kHour = 3600;

/// The service with its sound and the player's storage, over an agent whose events the test raises.
class RewardedAdServiceTest : public SdkTest {
protected:
    RewardedAdServiceTest() : SdkTest(Start::ByTheTest) {
        Utils::InitializeServerTime(kDay + 22 * kHour, false);
        Launch();
    }

    void Launch() {
        StartSdk();
        m_Sound = &SoundProxy::AddTo(Root()).SoundEngine();
        m_Service = Root().AddChild("RewardedAds").Add<RewardedAdService>(m_Storage);
        RunFrames();
        // Drops the events of the start, so that a test sees just those it causes.
        TakeEvents();
    }

    // The storage belongs to the fixture and so survives the relaunch, while Launch makes a new
    // service over it and replaces the handles.
    void Restart() {
        Relaunch();
        Launch();
    }

    RecordingAgent& Agent() { return *m_Ads.agent; }
    RewardedAdService& Videos() { return *m_Service; }
    bool Muted() const { return m_Sound->MasterMuted(); }
    void Pass(double seconds) {
        // The frames after the skip let the game catch up with the moved clock.
        m_Device.Skip(seconds);
        RunFrames();
    }

    /// A whole video, watched to its end.
    void Watch(RewardedVideoTarget target) {
        // The reward comes before the close, so the service need not wait for a late one.
        Videos().Show(target, [](bool) {});
        Agent().OnRewardedVideoRewardedEvent().Raise({});
        Agent().OnRewardedVideoClosedEvent().Raise();
    }

    RecordingAds m_Ads;
    MemoryStorage m_Storage;
    Sound::SoundEffect* m_Sound = nullptr;
    Handle<RewardedAdService> m_Service;
};

// Follows one video through its whole order: the reward completes the task while the video is
// still open, and the sound returns at the close. The report is read after some frames have run,
// and the count belongs to the watched target alone.
TEST_F(RewardedAdServiceTest, AWatchedVideoPaysWithTheSoundOffThenCountsAndReports) {
    const Task<bool> watched = Videos().Show(RewardedVideoTarget::ForgeSpeedup);
    EXPECT_THAT(m_Ads.TakeAsked(), ElementsAre("show ForgeSpeedup"));
    EXPECT_TRUE(Muted());
    Agent().OnRewardedVideoRewardedEvent().Raise({"Reward", 1, "ForgeSpeedup"});
    ASSERT_TRUE(watched.IsDone());
    EXPECT_TRUE(watched.Result());
    EXPECT_TRUE(Muted()) << "until the video closes";
    Agent().OnRewardedVideoClosedEvent().Raise();
    EXPECT_FALSE(Muted());

    RunFrames();
    EXPECT_THAT(TakeEvents("af_ad_rewarded"), ElementsAre(EventParameters{{"target", "ForgeSpeedup"}}));
    EXPECT_EQ(Videos().GetTodaysRewardsAmount(RewardedVideoTarget::ForgeSpeedup), 1);
    EXPECT_EQ(Videos().GetTodaysRewardsAmount(RewardedVideoTarget::Energy_60), 0);
    // With no day stored yet, the day starts at the moment of the view, 22:00, and not at
    // midnight.
    EXPECT_EQ(m_Storage.GetValue(RewardedAdService::kDayStartKey), kDay + 22 * kHour);
}

TEST_F(RewardedAdServiceTest, AVideoClosedEarlyPaysNothing) {
    const Task<bool> watched = Videos().Show(RewardedVideoTarget::Energy_60);
    Agent().OnRewardedVideoClosedEvent().Raise();
    EXPECT_FALSE(Muted());
    EXPECT_FALSE(watched.IsDone()) << "a reward may still come, a moment late";
    // A tenth of a second past the wait, so that the wait has surely run out when the result is
    // read.
    RunSeconds(RewardedAdService::kLateRewardSeconds + 0.1);
    ASSERT_TRUE(watched.IsDone());
    EXPECT_FALSE(watched.Result());
    EXPECT_EQ(Videos().GetTodaysRewardsAmount(RewardedVideoTarget::Energy_60), 0);
    EXPECT_THAT(TakeEvents("af_ad_rewarded"), IsEmpty());
}

TEST_F(RewardedAdServiceTest, TheRewardTellsWhetherThePlayerHadClosedTheVideo) {
    std::vector<bool> heard;
    Videos().Show(RewardedVideoTarget::DoubleDailyBonus, [&](bool closed) { heard.push_back(closed); });
    Agent().OnRewardedVideoRewardedEvent().Raise({});
    Agent().OnRewardedVideoClosedEvent().Raise();
    Videos().Show(RewardedVideoTarget::DoubleDailyBonus, [&](bool closed) { heard.push_back(closed); });
    // No frames run between the close and the reward, so the reward falls within the wait for late
    // ones. It counts like the first, which makes 2 below.
    Agent().OnRewardedVideoClosedEvent().Raise();
    Agent().OnRewardedVideoRewardedEvent().Raise({});
    EXPECT_THAT(heard, ElementsAre(false, true));
    EXPECT_EQ(Videos().GetTodaysRewardsAmount(RewardedVideoTarget::DoubleDailyBonus), 2);
}

// Each starting state of the sound goes through a failed show, a refused one and a full view, and
// must be back afterwards. A version that simply unmuted at the end would pass the first round and
// fail the second.
TEST_F(RewardedAdServiceTest, AFailedShowGivesTheSoundBackAndARefusedOneLeavesItAsItWas) {
    for (const bool mutedBefore : {false, true}) {
        SCOPED_TRACE(mutedBefore ? "muted before" : "heard before");
        m_Sound->SetMasterMuted(mutedBefore);

        Task<bool> watched = Videos().Show(RewardedVideoTarget::MineSpeedup);
        Agent().OnRewardedVideoShowFailedEvent().Raise({509, "No ads to show"});
        EXPECT_EQ(Muted(), mutedBefore);
        EXPECT_TRUE(watched.IsDone() && !watched.Result());

        Advertisement::SetEnabledRewarded(false);
        int switched = 0;
        // Counts the switches, because muting and unmuting again at once would leave Muted()
        // looking right.
        m_Sound->evMasterMuted.Connect(*this, [&](bool) { ++switched; });
        watched = Videos().Show(RewardedVideoTarget::MineSpeedup);
        EXPECT_EQ(switched, 0) << "the music would move on to its next tune";
        // The listener refers to `switched`, which ends with this round, and the full view below
        // does switch the sound.
        m_Sound->evMasterMuted.Disconnect(*this);
        EXPECT_TRUE(watched.IsDone() && !watched.Result());
        Advertisement::SetEnabledRewarded(true);

        Watch(RewardedVideoTarget::MineSpeedup);
        EXPECT_EQ(Muted(), mutedBefore);
    }
}

TEST_F(RewardedAdServiceTest, ANewDayBeginsAtMidnightUtcAndOnlyWhenAsked) {
    Watch(RewardedVideoTarget::Energy_60);
    EXPECT_EQ(m_Storage.GetValue(RewardedAdService::kEnergyCountKey), 1);
    // From 22:00 this passes 7,140 seconds, to one minute before midnight. The next 70 seconds
    // lead to ten seconds after it, and there the count reads 0.
    Pass(2 * kHour - 60);  // 23:59
    EXPECT_EQ(Videos().GetTodaysRewardsAmount(RewardedVideoTarget::Energy_60), 1);
    Pass(70);  // 00:00:10
    EXPECT_EQ(Videos().GetTodaysRewardsAmount(RewardedVideoTarget::Energy_60), 0);
    EXPECT_EQ(m_Storage.GetValue(RewardedAdService::kEnergyCountKey), 0);
    // The new day is stored as the moment at which it was noticed, 10 seconds past midnight, and
    // not as midnight itself.
    EXPECT_EQ(m_Storage.GetValue(RewardedAdService::kDayStartKey), kDay + 24 * kHour + 10);

    // A day that began at the very midnight is the day before.
    Watch(RewardedVideoTarget::Energy_60);
    // Tests the boundary: the clock still reads 00:00:10, yet a start at exactly 00:00:00 counts
    // as the previous day, so the view just watched is dropped.
    m_Storage.SetValue(RewardedAdService::kDayStartKey, kDay + 24 * kHour);
    EXPECT_EQ(Videos().GetTodaysRewardsAmount(RewardedVideoTarget::Energy_60), 0);
}

// Three views of one target and one of Energy_60 become 0 and 1, since the latter count is kept in
// the storage.
TEST_F(RewardedAdServiceTest, OnlyTheEnergyCountOutlivesARestart) {
    for (int view = 0; view < 3; ++view) Watch(RewardedVideoTarget::FishingSpeedup);
    Watch(RewardedVideoTarget::Energy_60);
    Restart();
    EXPECT_EQ(Videos().GetTodaysRewardsAmount(RewardedVideoTarget::FishingSpeedup), 0);
    EXPECT_EQ(Videos().GetTodaysRewardsAmount(RewardedVideoTarget::Energy_60), 1);
}

TEST_F(RewardedAdServiceTest, AnAdminsViewsAreCountedButNotReported) {
    Corvane::SetAdmin(true);
    // Makes sure that admin mode has taken effect, or the missing report below would prove
    // nothing.
    ASSERT_TRUE(RewardedAdService::UseTestUnitID());
    Watch(RewardedVideoTarget::ResearchSpeedup);
    RunFrames();
    EXPECT_EQ(Videos().GetTodaysRewardsAmount(RewardedVideoTarget::ResearchSpeedup), 1);
    EXPECT_THAT(TakeEvents("af_ad_rewarded"), IsEmpty());
}

TEST_F(RewardedAdServiceTest, AVideoThatBecomesAvailableIsAnnouncedForEveryTargetInOrder) {
    std::vector<RewardedVideoTarget> heard;
    // Raised before anyone listens, so `heard` holds one round of targets, from the second
    // announcement.
    Agent().OnRewardedVideoAvailableEvent().Raise();
    Videos().evRewardedVideoAdLoaded().Connect(*this,
                                               [&](RewardedVideoTarget target) { heard.push_back(target); });
    Agent().OnRewardedVideoUnavailableEvent().Raise();
    Agent().OnRewardedVideoAvailableEvent().Raise();
    using enum RewardedVideoTarget;
    EXPECT_THAT(heard, ElementsAre(Energy_60, ResearchSpeedup, FishingSpeedup, DoubleDailyBonus, ForgeSpeedup,
                                   MineSpeedup));
    EXPECT_TRUE(Videos().IsAdLoaded(Energy_60));
    // Changed without raising an event: IsAdLoaded follows the agent's present state and not the
    // last announcement.
    Agent().available = false;
    EXPECT_FALSE(Videos().IsAdLoaded(Energy_60));
}

}  // namespace
}  // namespace quoffles
