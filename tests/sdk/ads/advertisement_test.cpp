/*
 * Tests the Advertisement facade against a RecordingAgent that stands in for an ad network. A show
 * passes the start checks and the switches before it reaches the agent; the test then raises the
 * agent's events by hand and checks which callbacks ran, which analytics events were sent and what
 * Preferences holds. The order in which reward, close and failure are raised is the core of
 * several tests. The Take helpers empty what they return, so an expectation covers what happened
 * since the previous take.
 */
#include "sdk/ads/advertisement.h"

#include "engine/platform/preferences.h"
#include "sdk/settings/corvane_constants.h"
#include "tests/support/fake_ad_agent.h"
#include "tests/support/sdk_test.h"

namespace quoffles {
namespace {

using Ads::RewardedVideoReward;
using testing::ElementsAre;
using testing::IsEmpty;

/// The SDK started with an agent of the test's, or with no ads at all.
class AdvertisementTest : public SdkTest {
protected:
    // The start is left to the tests because some of them must act before it.
    AdvertisementTest() : SdkTest(Start::ByTheTest) {}

    // Used after StartSdk throughout, as the agent comes with the start of the ads.
    RecordingAgent& Agent() { return *m_Ads.agent; }

    /// Shows a video whose callbacks note themselves.
    bool Show(std::optional<std::string> placement = "Energy_60", std::string who = "") {
        // The result tells whether the show was accepted, not whether a video was watched. The
        // prefix in who tells the callbacks of two shows apart, and "-" marks a reward without a
        // placement.
        return Advertisement::ShowRewardedVideo(
            [this, who](const RewardedVideoReward& reward) {
                m_Heard.push_back(who + "reward " + reward.Placement.value_or("-"));
            },
            std::move(placement), [this, who] { m_Heard.push_back(who + "closed"); },
            [this, who] { m_Heard.push_back(who + "failed"); });
    }

    std::vector<std::string> TakeHeard() { return std::exchange(m_Heard, {}); }
    std::vector<std::string> TakeAsked() { return m_Ads.TakeAsked(); }
    std::vector<std::string> TakeNames() {
        std::vector<std::string> names;
        // Takes all the waiting events, so their parameters are lost to a later TakeEvents.
        for (const SentEvent& event : TakeEvents()) names.push_back(event.name);
        return names;
    }

    RecordingAds m_Ads;
    std::vector<std::string> m_Heard;
};

TEST_F(AdvertisementTest, RefusesAShowBySwitchOrBeforeTheStartsAndCallsNothing) {
    EXPECT_FALSE(Show());
    // The SDK starts but the ads do not, so the second refusal has a different cause and a
    // different report from the first.
    m_Ads.startsAds = false;
    StartSdk();
    EXPECT_FALSE(Show());
    // Reports wait for the SDK's start.
    EXPECT_THAT(TakeErrorReports(),
                ElementsAre("[[Advertizement]] ShowRewardVideo when not initialized",
                            "[[Advertizement]] ShowRewardVideo when not advertizement not initialized"));
    EXPECT_FALSE(Advertisement::IsRewardedVideoAvailable());
    EXPECT_THAT(TakeNames(), IsEmpty());
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(AdvertisementTest, ASwitchedOffVideoIsRefusedWithAWarningOnly) {
    StartSdk();
    // Either switch is enough to refuse a video. Both are turned on again after a pass, so the
    // next one tests its switch alone.
    for (const auto off : {&Advertisement::SetEnabled, &Advertisement::SetEnabledRewarded}) {
        off(false);
        EXPECT_FALSE(Advertisement::IsRewardedVideoAvailable());
        EXPECT_FALSE(Show());
        EXPECT_THAT(TakeLog(LogType::Warning),
                    ElementsAre("[Advertizement] ShowRewardedVideo: Ads manually disabled"));
        Advertisement::SetEnabled(true);
        Advertisement::SetEnabledRewarded(true);
    }
    EXPECT_THAT(TakeAsked(), IsEmpty());
    EXPECT_THAT(TakeErrorReports(), IsEmpty());
    EXPECT_THAT(TakeNames(), IsEmpty());
    EXPECT_TRUE(Advertisement::IsRewardedVideoAvailable());
    // With both switches on, the answer is the agent's own.
    Agent().available = false;
    EXPECT_FALSE(Advertisement::IsRewardedVideoAvailable());
}

TEST_F(AdvertisementTest, AWatchedVideoPaysThenReportsAndCountsAndAnEmptyPlacementIsNone) {
    StartSdk();
    int shown = 0;
    // Goes up on opening and down on closing; the 0 further down shows that the two calls were
    // balanced.
    Advertisement::SetOnShow([&](bool on) { shown += on ? 1 : -1; });
    ASSERT_TRUE(Show());
    RunFrames();
    EXPECT_THAT(TakeAsked(), ElementsAre("show Energy_60"));
    EXPECT_THAT(TakeEvents("rv_start"), ElementsAre(EventParameters{{"placement", "Energy_60"}}));

    Agent().OnRewardedVideoOpenedEvent().Raise();
    EXPECT_EQ(shown, 1);
    Agent().OnRewardedVideoRewardedEvent().Raise({"coins", 5, "Energy_60"});
    Agent().OnRewardedVideoClosedEvent().Raise();
    EXPECT_EQ(shown, 0);
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("reward Energy_60", "closed"));
    EXPECT_THAT(TakeEvents("rv_finish"), ElementsAre(EventParameters{{"placement", "Energy_60"}}));
    EXPECT_EQ(Service<Preferences>().GetInt(Advertisement::CV_AD_VIEW_KEY), 1);

    ASSERT_TRUE(Show(std::nullopt));
    RunFrames();
    EXPECT_THAT(TakeAsked(), ElementsAre("show"));
    // Without a placement the agent is asked for a show with no name, while the event still
    // carries the parameter as an empty text.
    EXPECT_THAT(TakeEvents("rv_start"), ElementsAre(EventParameters{{"placement", ""}}));
}

TEST_F(AdvertisementTest, ARewardAfterTheCloseStillPaysAndAFailureTakesNothingBack) {
    StartSdk();
    ASSERT_TRUE(Show());
    Agent().OnRewardedVideoClosedEvent().Raise();
    // The close keeps the reward callback, since a network may report the reward after it. The
    // failed callback is dropped, so the late failure below stays silent.
    Agent().OnRewardedVideoRewardedEvent().Raise({"coins", 5, "Energy_60"});
    Agent().OnRewardedVideoShowFailedEvent().Raise({1, "late"});
    EXPECT_THAT(TakeHeard(), ElementsAre("closed", "reward Energy_60"))
        << "the close dropped the failed callback";

    ASSERT_TRUE(Show());
    // A default reward has no placement and still pays. The failure that follows is told but does
    // not undo the payment, and afterwards neither the close nor another reward finds a callback
    // to run.
    Agent().OnRewardedVideoRewardedEvent().Raise({});
    Agent().OnRewardedVideoShowFailedEvent().Raise({1, "broken"});
    Agent().OnRewardedVideoClosedEvent().Raise();
    Agent().OnRewardedVideoRewardedEvent().Raise({});
    EXPECT_THAT(TakeHeard(), ElementsAre("reward -", "failed"));
}

TEST_F(AdvertisementTest, ASecondShowReplacesTheCallbacksOfTheFirst) {
    StartSdk();
    ASSERT_TRUE(Show("Energy_60", "first "));
    // The first show's callbacks are dropped without a call, so its caller hears neither a reward
    // nor a close.
    ASSERT_TRUE(Show("MineSpeedup", "second "));
    Agent().OnRewardedVideoRewardedEvent().Raise({"", 1, "MineSpeedup"});
    Agent().OnRewardedVideoClosedEvent().Raise();
    EXPECT_THAT(TakeHeard(), ElementsAre("second reward MineSpeedup", "second closed"));
}

TEST_F(AdvertisementTest, TheTenthTwentiethAndThirtiethViewsAreReportedOnce) {
    StartSdk();
    // Loading is not a view, so the counter's key must still be missing.
    Advertisement::LoadInterstitial();
    EXPECT_FALSE(Service<Preferences>().Has(Advertisement::CV_AD_VIEW_KEY));
    std::vector<std::string> reported;
    for (int view = 1; view <= 31; ++view) {
        // Odd views are rewarded videos and even ones interstitials, to show that both feed one
        // counter: 16 + 15 = 31. The run goes one past 30 to catch a report that repeats.
        if (view % 2) {
            ASSERT_TRUE(Show());
            Agent().OnRewardedVideoRewardedEvent().Raise({});
        } else {
            Advertisement::ShowInterstitialAd();
            Agent().OnInterstitialShowSucceededEvent().Raise();
        }
        RunFrames();
        for (std::string& name : TakeNames()) {
            // The view number goes in front of the name, so an event sent one view early or late
            // would fail the comparison.
            if (name.starts_with("ad_view")) reported.push_back(std::to_string(view) + " " + name);
        }
    }
    EXPECT_THAT(reported, ElementsAre("10 ad_view10", "20 ad_view20", "30 ad_view30"));
    EXPECT_EQ(Service<Preferences>().GetInt(Advertisement::CV_AD_VIEW_KEY), 31);
}

TEST_F(AdvertisementTest, TheSwitchesAreStoredButEveryLaunchStartsWithThemOn) {
    StartSdk();
    Advertisement::SetEnabled(false);
    Advertisement::SetEnabledInterstitials(false);
    Advertisement::SetEnabledRewarded(true);
    Advertisement::SetEnabledBanner(false);
    const Preferences& preferences = Service<Preferences>();
    // The default of -1 tells a stored 0 from a missing key. The banner's switch is the exception
    // and stores nothing.
    EXPECT_EQ(preferences.GetInt(CorvaneConstants::kAdvertisementEnabledKey, -1), 0);
    EXPECT_EQ(preferences.GetInt(CorvaneConstants::kAdvertisementInterstitialEnabledKey, -1), 0);
    EXPECT_EQ(preferences.GetInt(CorvaneConstants::kAdvertisementRewardedEnabledKey, -1), 1);
    EXPECT_FALSE(preferences.Has(CorvaneConstants::kAdvertisementBannerEnabledKey));

    Relaunch();
    // The stored 0s are still not applied at launch, so switching ads off lasts for one run.
    EXPECT_TRUE(Advertisement::Enabled() && Advertisement::EnabledInterstitials() &&
                Advertisement::EnabledRewarded() && Advertisement::EnabledBanner());
}

TEST_F(AdvertisementTest, InterstitialsLoadWhateverTheSwitchButShowOnlyWhenOn) {
    StartSdk();
    std::vector<std::string> heard;
    Advertisement::OnInterstitialClosedEvent().Connect(*this, [&] { heard.push_back("closed"); });
    Advertisement::SetEnabledInterstitials(false);
    Advertisement::LoadInterstitial();
    Advertisement::ShowInterstitialAd();
    // The load reached the agent and the show did not. While the switch is off,
    // IsInterstitialReady is false even after that load.
    EXPECT_THAT(TakeAsked(), ElementsAre("load interstitial"));
    EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre("[adv] ShowInterstitialAd: Ads manually disabled"));
    EXPECT_FALSE(Advertisement::IsInterstitialReady());

    Advertisement::SetEnabledInterstitials(true);
    // Turning the switch on is enough; the interstitial does not have to be loaded again.
    EXPECT_TRUE(Advertisement::IsInterstitialReady());
    Advertisement::ShowInterstitialAd();
    Agent().OnInterstitialClosedEvent().Raise();
    EXPECT_THAT(TakeAsked(), ElementsAre("interstitial"));
    EXPECT_THAT(heard, ElementsAre("closed"));
}

TEST_F(AdvertisementTest, TellsOfAvailabilityAsTheAgentDoes) {
    std::vector<bool> heard;
    // Joined before the ads start, as the game's services do.
    Advertisement::OnRewardedVideoAvailabilityChangedEvent().Connect(*this,
                                                                     [&](bool on) { heard.push_back(on); });
    StartSdk();
    // The agent has two events without a value, and the facade joins them into one that carries
    // true or false.
    Agent().OnRewardedVideoAvailableEvent().Raise();
    Agent().OnRewardedVideoUnavailableEvent().Raise();
    EXPECT_THAT(heard, ElementsAre(true, false));
}

}  // namespace
}  // namespace quoffles
