/*
 * Checks which funnel facts are reported: the stage names for tutorial quests, the time bounds for
 * the first drag, and the report of an install's first tap. The first two are plain lookups that
 * need no engine. The tap tests boot the core services with an analytics address, let the reporter
 * send its requests, and read the facts back out of the recorded URLs.
 */
#include <gmock/gmock.h>

#include "core/analytics/halvorn_analytics.h"
#include "core/analytics/stages.h"
#include "core/core_services.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/box.h"
#include "features/analytics/first_tap_fact.h"
#include "features/analytics/game_analytics_service.h"
#include "sdk/settings/corvane_settings.h"
#include "sdk/settings/services_config.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using namespace Analytics;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(FunnelStagesTest, EachTutorialQuestHasItsStagesAndNoOthers) {
    struct Case {
        std::string_view quest;
        int progress;
        std::string_view stage;
    };
    // An empty stage means that there is nothing to report. A quest has stages for certain steps
    // only: plantTomato has one at 2 but none at 0 or 4.
    for (const Case& c :
         {Case{"plantTomato", 2, "Q_plantTomato_A_2"}, Case{"plantTomato", 4, ""}, Case{"plantTomato", 0, ""},
          Case{"plantAny", 9, "Q_plantAny_A_9"}, Case{"placeCoonTiles", 7, "Q_placeCoonTiles_A_7"},
          Case{"finishBench", 1, ""}, Case{"openGiftBox", 1, ""}}) {
        EXPECT_EQ(Stages::QuestProgress(c.quest, c.progress), c.stage) << c.quest << " " << c.progress;
    }
    EXPECT_EQ(Stages::QuestCompleted("buyOldFence"), "Q _buyOldFence_A_F");
    // Start and completion are looked up separately: this quest has a stage for its completion and
    // none for its start.
    EXPECT_EQ(Stages::QuestStarted("buyOldFence"), "");
    EXPECT_EQ(Stages::QuestStarted("finishMailBox"), "Q_finishMailBox_A_0");
    EXPECT_EQ(Stages::QuestCompleted("plantsomething"), "");
}

TEST(FunnelStagesTest, TheFirstDragCountsByTheBoundsThatItReached) {
    struct Case {
        double seconds;
        std::string_view fact;
    };
    // A bound belongs to its own fact: 10 seconds still count as 10s, while 10.5 go on to 30s.
    // Past the last bound of 300 there is no fact at all.
    for (const Case& c :
         {Case{0, "A_use_drag_mode_10s"}, Case{10, "A_use_drag_mode_10s"}, Case{10.5, "A_use_drag_mode_30s"},
          Case{60, "A_use_drag_mode_1m"}, Case{300, "A_use_drag_mode_5m"}, Case{301, ""}}) {
        EXPECT_EQ(GameAnalyticsService::DragFact(c.seconds), c.fact) << c.seconds;
    }
}

/// The maker's analytics client, whose requests the test reads, and the first tap's reporter.
class FirstTapFactTest : public EngineTest {
protected:
    FirstTapFactTest() { Boot(); }

    // The address, key and build version are set before the boot scene is loaded, so the services
    // find them when they are created.
    void Boot() {
        ServicesConfig::Current().analyticsUrl = "https://stats.test/";
        ServicesConfig::Current().analyticsKey = "key";
        CorvaneSettings::Replace({.buildVersion = "2"});
        Service<Scenes>().Register("boot", AddCoreBootServices);
        Await(Service<Scenes>().LoadSingle("boot"));
    }

    /// The facts sent since the last call.
    std::vector<std::string> Facts() {
        std::vector<std::string> facts;
        // The fact's name is the last field before "&s=", and fields are parted by "%7c", an
        // encoded bar of three characters, hence the 3. From "fact%7cx%7cA_b&s=" this takes "A_b".
        // Requests without a fact are skipped.
        for (const HttpRequest& request : m_Http.requests) {
            const std::size_t at = request.url.find("fact%7c");
            if (at == std::string::npos) continue;
            const std::size_t begin = request.url.rfind("%7c", request.url.find("&s=")) + 3;
            facts.push_back(request.url.substr(begin, request.url.find("&s=") - begin));
        }
        // Dropping the requests that were read makes the next call return later facts only, so an
        // empty answer proves that nothing new was sent.
        m_Http.requests.clear();
        return facts;
    }
};

TEST_F(FirstTapFactTest, OnlyTheVeryFirstTapOfAnInstallIsToldAndWhatItHit) {
    FirstTapFact facts;
    Node& button = Root().AddChild("Button");
    // The box is what sets this node apart from the bare one: with it a tap counts as one on the
    // interface.
    button.Add<Box>();
    Node& bare = Root().AddChild("Bare");
    EXPECT_EQ(FirstTapFact::InterfaceFact(button), "A_first_click_ui");
    EXPECT_EQ(FirstTapFact::InterfaceFact(bare), "A_first_click_not_ui");
    EXPECT_EQ(FirstTapFact::BoardObjectFact(nullptr), "A_first_click_other");

    facts.HadleTapOnUI(button);
    EXPECT_THAT(Facts(), ElementsAre("A_first_click_ui"));
    // The next tap finds the install's mark, and from then on every tap ends at once.
    EXPECT_FALSE(facts.FirstTapHandled());
    facts.HandleTapOnHedgehog();
    EXPECT_TRUE(facts.FirstTapHandled());
    // Neither this tap nor the one on the hedgehog may send anything; the empty list below covers
    // both.
    facts.HandleTapOnBoardObject(nullptr);
    EXPECT_THAT(Facts(), IsEmpty());
    EXPECT_TRUE(Service<Preferences>().Has(FirstTapFact::kFirstTapHandled));

    // A new launch remembers it; a reinstall, which forgets the preferences, tells the first tap again.
    FirstTapFact relaunched;
    // A fresh object has no memory of the earlier taps, so it is the mark in the preferences that
    // keeps it silent.
    relaunched.HandleTapOnHedgehog();
    EXPECT_THAT(Facts(), IsEmpty());
    Service<Preferences>().RemoveAll();
    // A new object is needed here too, since the earlier one has already noted that the first tap
    // is handled and would end at once.
    FirstTapFact reinstalled;
    reinstalled.HandleTapOnHedgehog();
    EXPECT_THAT(Facts(), ElementsAre("A_first_click_hedge"));
}

}  // namespace
}  // namespace quoffles
