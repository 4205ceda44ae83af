/*
 * Plays rewarded videos, interstitials and banners through the agent interface and checks which
 * events come back and in what order. One group drives a simulated agent that the test creates
 * itself; the other takes the agent and network of the running SDK, where a video has to load
 * before it can be shown. A listener connects to the agent before the ad is shown and keeps each
 * event as text with its frame number. A test then lets frames or seconds pass, takes the notes
 * and compares them as an ordered list.
 */
#include "engine/base/port.h"
#include "engine/input/input.h"
#include "engine/runtime/time.h"
#include "engine/scene/node.h"
#include "sdk/ads/advertisement.h"
#include "sdk/ads/is_agent.h"
#include "sdk/ads/simulation.h"
#include "sdk/ads/stand_in_network.h"
#include "sdk/ads/stand_in_screen.h"
#include "sdk/facade/corvane.h"
#include "sdk/settings/corvane_settings.h"
#include "tests/support/sdk_test.h"

namespace quoffles::Ads {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each event of an agent, by name.
struct Listener : Object {
    explicit Listener(IAgent& agent) {
        agent.OnRewardedVideoOpenedEvent().Connect(*this, [this] { Note("opened"); });
        // A reward without a name or placement is noted with "-" in their place, so an empty
        // reward of amount 0 reads "rewarded - 0 -".
        agent.OnRewardedVideoRewardedEvent().Connect(*this, [this](const RewardedVideoReward& reward) {
            Note(fmt::format("rewarded {} {} {}", reward.Name.value_or("-"), reward.Amount,
                             reward.Placement.value_or("-")));
        });
        agent.OnRewardedVideoShowFailedEvent().Connect(
            *this, [this](const AdvertisementError& error) { Note("failed " + error.ToString()); });
        agent.OnRewardedVideoClosedEvent().Connect(*this, [this] { Note("closed"); });
        agent.OnRewardedVideoAvailableEvent().Connect(*this, [this] { Note("available"); });
        agent.OnRewardedVideoUnavailableEvent().Connect(*this, [this] { Note("unavailable"); });
        agent.OnInterstitialOpenedEvent().Connect(*this, [this] { Note("interstitial opened"); });
        agent.OnInterstitialShowSucceededEvent().Connect(*this, [this] { Note("interstitial shown"); });
        agent.OnInterstitialClosedEvent().Connect(*this, [this] { Note("interstitial closed"); });
        agent.OnBannerLoadedEvent().Connect(*this, [this] { Note("banner"); });
    }
    // The frame number goes in front with one space after it. Tests either compare it to check the
    // timing or cut the text at the first space.
    void Note(std::string what) {
        heard.push_back(std::to_string(Time::FrameCount()) + " " + std::move(what));
    }
    // Empties the list as it returns it, so the next check sees only what was heard since this
    // call.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

class SimulationTest : public SdkTest {};

TEST_F(SimulationTest, PlaysEachAdOutAFrameAStep) {
    Simulation agent;
    Listener listener(agent);
    EXPECT_EQ(agent.GetAdvertiserId(), "fake_advertisement_id");
    const std::int64_t frame = Time::FrameCount();
    // The frame is read before the ad is shown, so with frame 100 the text for at(1, "opened") is
    // "101 opened".
    const auto at = [&](int later, std::string what) { return std::to_string(frame + later) + " " + what; };

    agent.ShowRewardedVideo("ignored");
    // One frame more than the three steps need, so a further event right after "closed" would fail
    // the match.
    RunFrames(4);
    EXPECT_THAT(listener.Take(), ElementsAre(at(1, "opened"), at(2, "rewarded - 0 -"), at(3, "closed")));

    agent.ShowInterstitial();
    // Four frames have passed since the count began, so the first step of both the interstitial
    // and the banner falls on frame 5. The interstitial reports shown and closed together on frame
    // 6.
    agent.LoadBanner(BannerSize::Banner, BannerPosition::TOP, "");
    RunFrames(3);
    EXPECT_THAT(listener.Take(), ElementsAre(at(5, "interstitial opened"), at(5, "banner"),
                                             at(6, "interstitial shown"), at(6, "interstitial closed")));
}

/// The SDK as the game starts it, on the stand-in network.
class StandInAdTest : public SdkTest {
protected:
    // Needs a started SDK, since both pointers are dereferenced without a check.
    StandInAdNetwork& Network() { return *Corvane::Instance()->GetNode().Get<StandInAdNetwork>(); }
    IAgent& Agent() { return Advertisement::Instance()->Agent(); }
    // Searches again on each call, because the screen is there only while a video shows. Null
    // means that none is up.
    StandInAdScreen* Screen() { return FindComponent<StandInAdScreen>(Corvane::Instance()->GetNode()); }

    void LoadVideo() {
        // Runs slightly past the loading time so that rounding to whole frames cannot leave the
        // video unfinished. A failed ASSERT here leaves only this helper, and the calling test
        // goes on.
        RunSeconds(StandInAdNetwork::kLoadSeconds + 0.1);
        ASSERT_TRUE(Advertisement::IsRewardedVideoAvailable());
    }

    template <class T>
    static T* FindComponent(Node& node) {
        // The node itself comes before its children, and each child's whole subtree before the
        // next child, so the first match in depth-first order is returned.
        if (T* found = node.Get<T>()) return found;
        for (Node* child : node.Children()) {
            if (T* found = FindComponent<T>(*child)) return found;
        }
        return nullptr;
    }
};

TEST_F(StandInAdTest, TheAgentTakesTheNetworksOwnKeyAndTheDevicesIdAndPassesTheRewardOn) {
    ASSERT_TRUE(Advertisement::Instance()) << "the SDK's settings enable ads";
    EXPECT_EQ(Advertisement::Instance()->GetId(), "stand-in-" + Corvane::UUID());
    Listener listener(Agent());
    LoadVideo();
    Agent().ShowRewardedVideo("ForgeSpeedup");
    // Plays the video past its full length, which earns the reward. Closing it sooner pays
    // nothing.
    RunSeconds(StandInAdNetwork::kVideoSeconds + 0.1);
    ASSERT_NE(Screen(), nullptr);
    Screen()->Close();
    RunFrames();
    std::vector<std::string> events;
    // Cuts off the frame number, as the exact frames do not matter here. Only the first space
    // counts, so "17 rewarded Reward 1 ForgeSpeedup" keeps its later words.
    for (const std::string& heard : listener.Take()) events.push_back(heard.substr(heard.find(' ') + 1));
    EXPECT_THAT(events, ElementsAre("available", "unavailable", "opened", "rewarded Reward 1 ForgeSpeedup",
                                    "closed"));
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(StandInAdTest, ABannerOutsideItsPositionsIsRefusedByName) {
    try {
        // The cast makes a value that no position has. The exception's text must name the
        // offending argument; for the size below only the exception's type is checked.
        Agent().LoadBanner(BannerSize::Banner, static_cast<BannerPosition>(0), "");
        FAIL() << "no position 0";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "position");
    }
    EXPECT_THROW(Agent().LoadBanner(static_cast<BannerSize>(7), BannerPosition::BOTTOM, ""),
                 std::out_of_range);
}

TEST_F(StandInAdTest, ClosedEarlyItPaysNothingAndTheGameStandsStillWhileItShows) {
    Listener listener(Agent());
    Agent().ShowRewardedVideo("Energy_60");
    // The failure is noted during the call itself, with no frame run in between. The match is on
    // the end of the text because the frame number precedes it.
    EXPECT_THAT(listener.Take(), ElementsAre(testing::EndsWith("failed 509: 'No ads to show'")))
        << "nothing is loaded yet";
    LoadVideo();
    // Drops the "available" noted while loading, so the list below starts with the show.
    listener.Take();

    Agent().ShowRewardedVideo("Energy_60");
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Time::Scale(), 0);
    // The video plays on although the game's time scale is 0. Stopping one second before the end
    // is what leaves "rewarded" out of the events.
    RunSeconds(StandInAdNetwork::kVideoSeconds - 1);
    Screen()->Close();
    // Gives the next video time to load after the close, which adds the final "available".
    RunSeconds(StandInAdNetwork::kVideoSeconds);
    std::vector<std::string> events;
    for (const std::string& heard : listener.Take()) events.push_back(heard.substr(heard.find(' ') + 1));
    EXPECT_THAT(events, ElementsAre("unavailable", "opened", "closed", "available"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Advertisement::IsRewardedVideoAvailable()) << "the next one has loaded";
}

// The game stands still under the ad, so a back key left to its dialogs would never close anything.
TEST_F(StandInAdTest, TheBackKeyClosesItEarlyAsItsButtonDoes) {
    Listener listener(Agent());
    LoadVideo();
    listener.Take();
    Agent().ShowRewardedVideo("Energy_60");
    ASSERT_NE(Screen(), nullptr);
    RunSeconds(1);
    Service<Input>().FeedKey({Key::Back});
    RunSeconds(1);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(Time::Scale(), 1);
    std::vector<std::string> events;
    for (const std::string& heard : listener.Take()) events.push_back(heard.substr(heard.find(' ') + 1));
    // The list ends at "closed" because the one second run after the key is too short for the next
    // video to load.
    EXPECT_THAT(events, ElementsAre("unavailable", "opened", "closed")) << "no reward";
}

}  // namespace
}  // namespace quoffles::Ads
