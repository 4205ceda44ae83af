/*
 * Takes the research service through its life: paying for a research, letting it run on the game
 * clock, speeding it up by goods, gold or a video, saving it and loading it again. The fixture
 * records two streams, the service's own signals in events and the deeds on the ActionBus in
 * deeds, and the tests compare both with the player's counters and the gold audit. Time passes in
 * two steps, first the clock and then the routine that checks it, and several tests work in the
 * gap between them.
 */
#include "core/actions/action_bus.h"
#include "economy/ads/rewarded_videos.h"
#include "economy/researches/researches_service.h"
#include "save/texts/file_crypt.h"
#include "tests/economy/player_fixture.h"
#include "tests/support/fake_event.h"
#include "tests/support/fake_videos.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSavePath = "save/researches.sv";

// The three rows cover three ways to start: rs_compost costs coins, rs_windmill costs stones and
// needs rs_compost studied, and rs_pumpkin belongs to event 7.
class ResearchesTest : public PlayerTest {
protected:
    ResearchesTest() {
        UseTable<Data::Researches>(R"([
            {"kind": "rs_compost", "building": "bl_mill", "price": "50C", "researchTime": 600,
             "goldSpeedup": 4, "tenPercentSpeeduper": "ra_coal 2"},
            {"kind": "rs_windmill", "building": "bl_mill", "price": "ra_stone 3", "researchTime": 3600,
             "requirements": "science rs_compost"},
            {"kind": "rs_pumpkin", "building": "bl_oven", "price": "10C", "researchTime": 60, "events": [7]}])");
        Service<ActionBus>().evDeed.Connect(*this, [this](const Deed& deed) {
            deeds.push_back(fmt::format("{} {}", deed.action, deed.kind));
        });
    }

    /// The player with coins, gold and stones, and the service as the game scene has it.
    ResearchesService& AddService() {
        // Stocks exact amounts that the tests count down from: 500 coins, 10 gold, 5 stones and 2
        // coal. The audit is emptied afterwards, since setting the gold is no part of a test.
        Player& player = AddPlayer();
        player.Coins().Inc(500);
        player.Gold().Set(10);
        m_Storage->AddValue("ra_stone", 5);
        m_Storage->AddValue("ra_coal", 2);
        m_Audit.Take();
        return NewService();
    }

    /// Another service, as a new launch makes, reading what the last one saved.
    ResearchesService& NewService() {
        // Adds a service without removing an earlier one, so a test that relaunches destroys the
        // old node first.
        auto& service =
            Root().AddChild("Researches").Add<ResearchesService>(DataRegistry::Get<Data::Researches>());
        service.evResearchStarted.Connect(
            *this, [this](const std::string& kind) { events.push_back("started " + kind); });
        service.evResearchFinished.Connect(
            *this, [this](const std::string& kind) { events.push_back("finished " + kind); });
        service.evResearchSpedUp.Connect(
            *this, [this](const std::string& kind) { events.push_back("sped up " + kind); });
        // The signals are connected before the first frames run, so what the service announces
        // from then on is recorded.
        RunFrames();
        return service;
    }

    /// The game clock and the check routine move on.
    void Elapse(double seconds) {
        // Moving the clock does not end a research by itself; the check has to run after it. Two
        // periods make sure that at least one check falls after the jump.
        Pass(seconds);
        RunSeconds(ResearchesService::kCheckPeriod * 2);
    }

    /// Saves as the game does, and commits.
    static void SaveNow(const ResearchesService& service) {
        // The commit belongs to it: a save that is only staged would not survive a relaunch.
        ResearchesService::Save(service.GetSerializationData());
        Commit();
    }

    /// What lies in the save, as its JSON.
    static std::string Saved() { return FileCrypt::ReadAllText(kSavePath); }

    // A gold speed-up that finishes whatever is left, for the given price.
    static std::shared_ptr<const Speedups::Speeduper> Gold(int golds) {
        return Speedups::Speeduper::GoldSpeedup("Gold", golds);
    }

    std::vector<std::string> deeds;
    std::vector<std::string> events;
};

// 500 coins less the price of 50 leave 450. At 599 of 600 seconds the research still runs with one
// second left, which pins the end to the full time; the next step goes well past it.
TEST_F(ResearchesTest, AResearchIsPaidForRunsOnTheClockAndEndsStudied) {
    ResearchesService& service = AddService();
    service.BeginResearch("rs_compost");
    EXPECT_EQ(Player::Instance()->Coins().Value(), 450);
    ASSERT_TRUE(service.IsConductingResearch());
    EXPECT_TRUE(service.IsItemBeingStudied("rs_compost"));
    EXPECT_EQ(service.ResearchInProgress()->ResearchTimeLeft(), 600);
    EXPECT_THAT(events, ElementsAre("started rs_compost"));
    EXPECT_THAT(deeds, ElementsAre("ac_start_science rs_compost"));

    Elapse(599);
    EXPECT_TRUE(service.IsConductingResearch());
    EXPECT_EQ(service.ResearchInProgress()->ResearchTimeLeft(), 1);
    Elapse(5);
    EXPECT_FALSE(service.IsConductingResearch());
    EXPECT_TRUE(service.IsItemStudied("rs_compost"));
    EXPECT_FALSE(service.IsItemBeingStudied("rs_compost"));
    EXPECT_THAT(events, ElementsAre("started rs_compost", "finished rs_compost"));
    EXPECT_THAT(deeds, ElementsAre("ac_start_science rs_compost", "ac_finish_science rs_compost"));
    // Requirements of type Science ask the service.
    EXPECT_TRUE(Requirement::TestRequirement(Requirement("science", "rs_compost")));

    // Forgets the studied items whose table row satisfies the predicate; here the building picks
    // out rs_compost.
    service.UnstudyItems([](const Data::ResearchItem& row) { return row.building == "bl_mill"; });
    EXPECT_FALSE(service.IsItemStudied("rs_compost"));
}

// Three refusals that behave differently: a locked research is refused silently, one that cannot
// be paid asks for the out-of-resources dialog, and an unknown kind throws. None of them takes
// anything or sends a signal or a deed.
TEST_F(ResearchesTest, AResearchThatIsLockedOrCannotBePaidDoesNotStart) {
    ResearchesService& service = AddService();
    service.BeginResearch("rs_windmill");  // Needs rs_compost.
    EXPECT_FALSE(service.IsConductingResearch());
    EXPECT_EQ(m_Storage->GetValue("ra_stone"), 5);
    EXPECT_THAT(TakeLog(LogType::Warning), IsEmpty());

    Player::Instance()->Coins().Set(20);
    service.BeginResearch("rs_compost");
    EXPECT_FALSE(service.IsConductingResearch());
    EXPECT_EQ(Player::Instance()->Coins().Value(), 20);
    EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre(testing::HasSubstr("ShowOutOfResources")));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(deeds, IsEmpty());
    EXPECT_THROW(service.BeginResearch("rs_nothing"), std::invalid_argument);
}

TEST_F(ResearchesTest, AnEventResearchIsStudiedOnlyWhileItsEventRuns) {
    ResearchesService& service = AddService();
    {
        // The event runs as long as this object lives, so the closing brace ends it.
        FakeEvent running(7);
        service.BeginResearch("rs_pumpkin");
        Elapse(61);
        EXPECT_TRUE(service.IsItemStudied("rs_pumpkin"));
    }
    // Without this the item would still be studied from the first run, and the check at the end
    // could not tell whether the second run had added it.
    service.UnstudyItems([](const Data::ResearchItem& row) { return row.IsEventItem(); });
    service.BeginResearch("rs_pumpkin");
    Elapse(61);
    // Its event has ended: it is reported all the same, but not studied.
    EXPECT_FALSE(service.IsConductingResearch());
    EXPECT_FALSE(service.IsItemStudied("rs_pumpkin"));
    EXPECT_EQ(deeds.back(), "ac_finish_science rs_pumpkin");
}

// The save holds the start of the research and not the time left, so time that passes without a
// service counts too.
TEST_F(ResearchesTest, TheSaveKeepsBothMembersAndARelaunchGoesOnWithTheResearch) {
    ResearchesService& service = AddService();
    SaveNow(service);
    // The text is compared literally, so the member names, their order and the null are part of
    // the format. The spelling of "cunductedResearch" has to stay as it is, or existing saves
    // would lose their research.
    EXPECT_EQ(Saved(), R"({"studiedItems":[],"cunductedResearch":null})");

    service.BeginResearch("rs_compost");
    Elapse(100);
    SaveNow(service);
    EXPECT_EQ(Json::Parse(Saved())["cunductedResearch"]["kind"].AsText(), "rs_compost");

    // The first service must be gone before the next one is made, and the frames let the
    // destruction take effect.
    service.GetNode().Destroy();
    RunFrames();
    // Skips the device's clock without running frames, as time passes while the game is closed.
    m_Device.Skip(200);
    ResearchesService& again = NewService();
    ASSERT_TRUE(again.IsConductingResearch());
    // 600 - 100 - 200 = 300 seconds. The tolerance of one covers the time that the frames
    // themselves take.
    EXPECT_NEAR(again.ResearchInProgress()->ResearchTimeLeft(), 300, 1);
    Elapse(301);
    EXPECT_TRUE(again.IsItemStudied("rs_compost"));
    SaveNow(again);
    EXPECT_EQ(Saved(), R"({"studiedItems":["rs_compost"],"cunductedResearch":null})");
}

// A start 5,000 seconds ahead, as after a clock set back, would otherwise hold the research for
// 8,600 seconds; it ends at the first check and counts as studied. A save naming an unknown
// research loses that research and keeps its studied items, while a text that cannot be read gives
// an empty state.
TEST_F(ResearchesTest, ASavedStartInTheFutureEndsAtTheFirstCheckAndBadSavesAreIgnored) {
    const int now = Utils::ServerTime();
    const struct {
        std::string text;
        bool runs;
        std::vector<std::string> studied;
    } cases[] = {
        {fmt::format(
             R"({{"studiedItems":["rs_compost"],"cunductedResearch":{{"kind":"rs_windmill","startTime":{}}}}})",
             now + 5000),
         true,
         {"rs_compost", "rs_windmill"}},
        {R"({"studiedItems":["rs_compost"],"cunductedResearch":{"kind":"rs_gone","startTime":5}})",
         false,
         {"rs_compost"}},
        {"not json at all", false, {}},
        {R"({"studiedItems":7})", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FileCrypt::Exists(kSavePath);
        FileCrypt::WriteAllText(kSavePath, c.text);
        Commit();
        auto& service =
            Root().AddChild("Researches").Add<ResearchesService>(DataRegistry::Get<Data::Researches>());
        // Asked before a frame has run, so the save must have been read by the time Add returns.
        EXPECT_EQ(service.IsConductingResearch(), c.runs);
        RunSeconds(0.2);
        EXPECT_FALSE(service.IsConductingResearch());
        std::vector<std::string> studied;
        for (const std::string& kind : service.GetSerializationData().studiedItems) studied.push_back(kind);
        EXPECT_EQ(studied, c.studied);
        // Makes room for the next row's service, which reads the same path.
        service.GetNode().Destroy();
        RunFrames();
        // Drops whatever this row's load logged, so that it does not carry over to the next.
        TakeLog(LogType::Warning);
        TakeLog(LogType::Error);
    }
}

TEST_F(ResearchesTest, PricedSpeedupsTakeTheirPriceAndAGoldOneFinishesAtOnce) {
    ResearchesService& service = AddService();
    service.BeginResearch("rs_compost");
    // Held on to here, so that the time left can be followed through the speed-ups below.
    const auto research = service.ResearchInProgress();

    const int run = service.CurrentRun();
    // The answer tells whether the offer is over. Ten percent of the full 600 seconds is 60,
    // leaving 540, so the research goes on and the answer is false. It was paid in coal, which is
    // why the gold audit stays empty.
    EXPECT_FALSE(
        service.ChooseSpeedup(Speedups::Speeduper::TenPercentSpeedup("ra_coal", {"ra_coal", 2}), run));
    EXPECT_EQ(m_Storage->GetValue("ra_coal"), 0);
    EXPECT_EQ(research->ResearchTimeLeft(), 540);
    EXPECT_THAT(m_Audit.Take(), IsEmpty());

    // Short of coal: the out-of-resources dialog, and nothing changes.
    service.ApplySpeedup(Speedups::Speeduper::TenPercentSpeedup("ra_coal", {"ra_coal", 2}));
    EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre(testing::HasSubstr("ShowOutOfResources")));
    EXPECT_EQ(research->ResearchTimeLeft(), 540);

    // Finished inside the choice, before the dialog closes.
    EXPECT_TRUE(service.ChooseSpeedup(Gold(4), run));
    EXPECT_EQ(Player::Instance()->Gold().Value(), 6);
    EXPECT_THAT(m_Audit.Take(), ElementsAre("speedup -4 rs_compost 1"));
    EXPECT_FALSE(service.IsConductingResearch());
    EXPECT_TRUE(service.IsItemStudied("rs_compost"));
    // Each speed-up is announced, so that the game saves the moved start.
    EXPECT_THAT(events, ElementsAre("started rs_compost", "sped up rs_compost", "sped up rs_compost",
                                    "finished rs_compost"));
}

// A choice carries the number of the run it was offered for. If that run has run out of time or
// has been replaced, the answer is true and nothing is charged, which protects a player whose
// dialog stayed open too long.
TEST_F(ResearchesTest, ASpeedupForAResearchThatHasEndedTakesNothing) {
    ResearchesService& service = AddService();
    service.BeginResearch("rs_compost");
    // Taken while rs_compost runs. The number becomes stale when rs_windmill begins below.
    const int offered = service.CurrentRun();
    // Chosen as the time runs out, before the check has noticed: it ends the research, for nothing.
    Pass(600);
    EXPECT_TRUE(service.ChooseSpeedup(Gold(4), offered));
    EXPECT_FALSE(service.IsConductingResearch());
    // Nor for one that was offered before the research that runs now.
    service.BeginResearch("rs_windmill");
    // The old number no longer matches the current run, so the four gold are not taken and
    // rs_windmill keeps its full 3,600 seconds.
    EXPECT_TRUE(service.ChooseSpeedup(Gold(4), offered));
    EXPECT_EQ(Player::Instance()->Gold().Value(), 10);
    EXPECT_THAT(m_Audit.Take(), IsEmpty());
    EXPECT_EQ(service.ResearchInProgress()->ResearchTimeLeft(), 3600);
    // Ending it through the choice must not let the regular check report the same end a second
    // time.
    EXPECT_EQ(std::ranges::count(deeds, "ac_finish_science rs_compost"), 1);
}

// The reward arrives some time after the speed-up was applied, so the service has to look again at
// what is running when the video ends. Twenty minutes are 1,200 seconds: 3,600 becomes 2,400.
TEST_F(ResearchesTest, AVideoSkipsTwentyMinutesOnceWatchedWhileItsResearchStillRuns) {
    ResearchesService& service = AddService();
    FakeVideos videos;
    m_Storage->AddValue("ra_stone", 3);
    service.BeginResearch("rs_compost");
    // rs_windmill needs rs_compost studied, so that one is run to its end first.
    Elapse(601);
    service.BeginResearch("rs_windmill");
    const auto research = service.ResearchInProgress();
    const auto video = std::make_shared<Speedups::RewardedVideoSpeeduper>(
        RewardedVideoTarget::ResearchSpeedup, Speedups::TimeSpan{ResearchesService::kVideoSpeedupSeconds});

    // Starts a video that stays open, with its outcome decided in advance. Nothing is rewarded
    // until end() closes it, which lets a test act while it plays.
    const auto watch = [&](bool toTheEnd) {
        videos.ended = false;
        videos.watched = toTheEnd;
        service.ApplySpeedup(video);
    };
    // The frames after the flag give the waiting service the chance to notice the end and act on
    // it.
    const auto end = [&] {
        videos.ended = true;
        RunFrames(2);
    };
    watch(true);
    RunFrames();
    EXPECT_THAT(videos.shown, ElementsAre(RewardedVideoTarget::ResearchSpeedup));
    // Showing the video changes nothing yet; the time is cut once it has ended.
    EXPECT_EQ(research->ResearchTimeLeft(), 3600);
    end();
    EXPECT_EQ(research->ResearchTimeLeft(), 2400);
    // Announced, though the dialog that offered it may be long gone: nothing else would save it.
    EXPECT_EQ(events.back(), "sped up rs_windmill");

    // Not watched to the end: nothing.
    watch(false);
    end();
    EXPECT_EQ(research->ResearchTimeLeft(), 2400);

    // A reward that comes after the research was finished by gold changes nothing.
    watch(true);
    // Finishes the research while the video is still open. The reward then finds no research to
    // shorten, and the single finish deed shows that it did not end it again.
    service.ApplySpeedup(Gold(4));
    EXPECT_FALSE(service.IsConductingResearch()) << "gold ends it at once, not at the next check";
    end();
    EXPECT_FALSE(service.IsConductingResearch());
    EXPECT_EQ(std::ranges::count(deeds, "ac_finish_science rs_windmill"), 1);

    // Without a loaded video there is nothing to watch.
    videos.loaded = false;
    // A research already studied can be started again, which gives this step a running one with
    // its full 600 seconds.
    service.BeginResearch("rs_compost");
    videos.ended = true;
    service.ApplySpeedup(video);
    RunFrames();
    // The three videos shown are those from the watch calls above; this attempt added none, even
    // with the end flag already set.
    EXPECT_EQ(videos.shown.size(), 3u);
    EXPECT_EQ(service.ResearchInProgress()->ResearchTimeLeft(), 600);
}

// Clear is more than emptying the lists: it ends the running research with the finished signal and
// removes the save file, so a later launch does not bring the old state back.
TEST_F(ResearchesTest, ClearForgetsTheStudiedAndTheResearchInProgress) {
    ResearchesService& service = AddService();
    service.BeginResearch("rs_compost");
    Elapse(601);
    service.BeginResearch("rs_windmill");
    // Puts a file in place first, without which the last check would say nothing about Clear.
    SaveNow(service);

    service.Clear();
    EXPECT_FALSE(service.IsItemStudied("rs_compost"));
    EXPECT_FALSE(service.IsConductingResearch());
    EXPECT_EQ(events.back(), "finished rs_windmill");
    EXPECT_FALSE(FileCrypt::Exists(kSavePath));
}

}  // namespace
}  // namespace quoffles
