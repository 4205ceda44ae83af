/*
 * Drives a quest engine over small JSON tables and checks how quests open, start, advance,
 * complete and survive a save. AddEngine loads the rows, makes sure of a player and calls
 * NewEngine, which replaces the last engine and hooks the new one's signals to a list of short
 * texts that TakeQuestEvents empties. Deeds and taps reach the engine through ActionBus, holdings
 * through the player's storage and coins. Restore tests commit the engine's own save or write
 * save/quests.sv by hand, and then build another engine to read it.
 */
#include "quests/engine/quest_engine.h"

#include <gmock/gmock.h>

#include "core/actions/action_bus.h"
#include "economy/researches/researches_service.h"
#include "save/texts/file_crypt.h"
#include "tests/economy/player_fixture.h"
#include "tests/support/fake_event.h"

namespace quoffles {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class QuestEngineTest : public PlayerTest {
protected:
    /// The player and an engine over these quest rows, with quests allowed to open.
    QuestEngine& AddEngine(std::string_view rows, bool enable = true) {
        // The table goes in first, because NewEngine takes it from the registry. The player is
        // added only once, so a later engine meets the same holdings.
        UseTable<Data::Quests>(rows);
        if (!Player::HasInstance()) AddPlayer();
        return NewEngine(enable);
    }

    /// Another engine, as the next launch makes, which reads what the last one saved.
    QuestEngine& NewEngine(bool enable = true) {
        // The last engine is destroyed and a frame passes before the next is made, so that two do
        // not answer the same deeds. References to the old engine and its quests are dead from
        // here on.
        if (m_Engine) m_Engine->GetNode().Destroy();
        RunFrames();
        QuestEngine& engine = Root().AddChild("Quests").Add<QuestEngine>(DataRegistry::Get<Data::Quests>());
        m_Engine = &engine;
        // Connected before quests may open, so that the very first activations are recorded. An
        // entry reads like "activated first" or "progress first 1".
        engine.evQuestActivated.Connect(
            *this, [this](Quests::Quest& q) { events.push_back("activated " + q.Name()); });
        engine.evQuestStarted.Connect(*this,
                                      [this](Quests::Quest& q) { events.push_back("started " + q.Name()); });
        engine.evQuestDeactivated.Connect(
            *this, [this](Quests::Quest& q) { events.push_back("closed " + q.Name()); });
        engine.evQuestCompleted.Connect(
            *this, [this](Quests::Quest& q) { events.push_back("completed " + q.Name()); });
        engine.evQuestProgress.Connect(*this, [this](Quests::Quest& q, Quests::QuestTarget& t) {
            events.push_back(fmt::format("progress {} {}", q.Name(), t.Progress()));
        });
        RunFrames();
        // With `enable` false no quest of the table opens by itself, so a restore test sees just
        // what the save brought back.
        engine.SetEnableStartQuests(enable);
        return engine;
    }

    // Hands over the list and leaves it empty, so each check covers only what happened since the
    // one before.
    std::vector<std::string> TakeQuestEvents() { return std::exchange(events, {}); }

    /// Saves as the game does, and commits, so that the next engine can read it.
    void SaveAndCommit() {
        QuestEngine::Save(m_Engine->GetSerializationData());
        Commit();
    }

    Storage& Held() { return *m_Storage; }

    // Not owned: the engine lives in its node, and the pointer holds until NewEngine destroys that
    // node.
    QuestEngine* m_Engine = nullptr;
    std::vector<std::string> events;
};

// "second" needs "first" done before it opens, and then starts without a call.
constexpr std::string_view kChain = R"([
    {"name": "first", "prize": ["20C"], "targets": [{"name": "weeds", "action": "ac_cut_weed", "count": 2}]},
    {"name": "second", "prev": ["first"], "activates_by": ["first"], "auto_start": true,
     "targets": [{"name": "tomatoes", "action": "ac_harvest_plant", "kind": "fr_tomato", "count": 1}]}])";

TEST_F(QuestEngineTest, AQuestOpensStartsAdvancesAndCompletesAndOpensTheNextOne) {
    QuestEngine& engine = AddEngine(kChain, false);
    EXPECT_THAT(engine.ActiveQuests(), IsEmpty()) << "not while quests may not open";
    engine.SetEnableStartQuests(true);
    // Only "first" opens, since "second" still waits for it.
    EXPECT_THAT(TakeQuestEvents(), ElementsAre("activated first"));
    ActionBus::Report(QuestAction::AC_CUT_WEED);
    EXPECT_THAT(TakeQuestEvents(), IsEmpty()) << "an active quest counts nothing before it starts";

    engine.StartQuest("first");
    ActionBus::Report(QuestAction::AC_CUT_WEED);
    ActionBus::Report(QuestAction::AC_CUT_WEED);
    // The weed cut before the start is not made up for: two more are needed, giving progress 1 and
    // 2. Completion is told before the next quest opens, and an auto-started quest tells of its
    // start without an "activated" entry.
    EXPECT_THAT(TakeQuestEvents(), ElementsAre("started first", "progress first 1", "progress first 2",
                                               "completed first", "started second"));
    EXPECT_TRUE(engine.IsQuestComplete("first"));
    EXPECT_THAT(engine.RewardAwaitingQuests(), ElementsAre("first"));
    EXPECT_TRUE(engine.IsStarted("second")) << "it starts by itself";
    EXPECT_THAT(TakeEvents("Quest Complete"), ElementsAre(EventParameters{{"name", "first"}}));

    // Taking the reward ends the waiting but not the completion; the two are kept apart.
    engine.RemoveRewardAwaitingQuest("first");
    EXPECT_THAT(engine.RewardAwaitingQuests(), IsEmpty());
    EXPECT_TRUE(engine.IsQuestComplete("first"));
    EXPECT_TRUE(Port<QuestFacts>::Get()->IsQuestComplete("first")) << "requirements ask the engine";
}

TEST_F(QuestEngineTest, AQuestCompletedByItsHoldingsBeforeItStartedIsNotCompletedAgainByAStart) {
    QuestEngine& engine =
        AddEngine(R"([{"name": "tomatoes", "prize": ["20C"], "mail_prize": ["sheep", ["dc_sundial"]],
        "targets": [{"name": "send", "action": "ac_have_fruit_send", "kind": "fr_tomato", "count": 3}]}])");
    // Holding 5 against a need of 3 sets the progress to 3, not 5, and completes the quest without
    // any StartQuest. The 3 are then taken, which leaves 2.
    Held().SetValue("fr_tomato", 5);
    EXPECT_THAT(TakeQuestEvents(),
                ElementsAre("activated tomatoes", "progress tomatoes 3", "completed tomatoes"));
    EXPECT_EQ(Held().GetValue("fr_tomato"), 2);
    const Quests::Quest& quest = *engine.GetQuest("tomatoes");
    EXPECT_TRUE(quest.Started()) << "as a restored quest is";

    // Both ways to start are tried, by name and by quest. A second completion would show as a new
    // event, as fewer tomatoes or as a second entry awaiting its reward.
    engine.StartQuest("tomatoes");
    engine.StartQuest(*engine.GetQuest("tomatoes"));
    EXPECT_THAT(TakeQuestEvents(), IsEmpty());
    EXPECT_EQ(Held().GetValue("fr_tomato"), 2) << "nothing taken twice";
    EXPECT_THAT(engine.RewardAwaitingQuests(), ElementsAre("tomatoes"));
}

TEST_F(QuestEngineTest, SendItemsThatCannotAllBeGivenLeaveTheQuestAsItWas) {
    QuestEngine& engine = AddEngine(R"([
        {"name": "a", "targets": [{"name": "send", "action": "ac_have_fruit_send", "kind": "fr_tomato", "count": 5},
                                  {"name": "weed", "action": "ac_cut_weed", "count": 1}]},
        {"name": "b", "targets": [{"name": "send", "action": "ac_have_fruit_send", "kind": "fr_tomato", "count": 5},
                                  {"name": "weed", "action": "ac_cut_weed", "count": 1}]}])");
    engine.StartQuest("a");
    engine.StartQuest("b");
    // Five tomatoes are enough for either quest but not for both. Neither completes yet, because
    // each still lacks its weed, so nothing is taken until the deed below.
    Held().SetValue("fr_tomato", 5);
    TakeQuestEvents();
    ActionBus::Report(QuestAction::AC_CUT_WEED);
    EXPECT_TRUE(engine.IsQuestComplete("a")) << "the first in order takes them";
    EXPECT_TRUE(engine.IsQuestActive("b"));
    EXPECT_FALSE(engine.IsQuestComplete("b"));
    const Quests::Quest& b = *engine.GetQuest("b");
    // The deed finishes the weed target of both, but "a" has taken all five tomatoes by the time
    // "b" tries. The progress of "b" on them goes back to 0, while its weed stays counted.
    EXPECT_EQ(b.Targets()[0].Progress(), 0);
    EXPECT_FALSE(b.Targets()[0].IsMarkedComplete()) << "its marks are as they were";
    EXPECT_TRUE(b.Targets()[1].Complete());
    EXPECT_EQ(Held().GetValue("fr_tomato"), 0);

    // No second weed is needed: with 6 held the last open target of "b" is met, 5 are taken and 1
    // stays.
    Held().SetValue("fr_tomato", 6);
    EXPECT_TRUE(engine.IsQuestComplete("b")) << "once the items are there";
    EXPECT_EQ(Held().GetValue("fr_tomato"), 1);
    EXPECT_THAT(engine.RewardAwaitingQuests(), ElementsAre("a", "b"));
}

TEST_F(QuestEngineTest, StorageIncreasesReportWhatWasGotAndDecreasesNothing) {
    QuestEngine& engine = AddEngine(R"([{"name": "get", "auto_start": true, "targets": [
        {"name": "fruit", "action": "ac_get_fruit", "count": 10},
        {"name": "rare", "action": "ac_get_rare", "kind": "ra_wood", "count": 10},
        {"name": "tiger", "action": "ac_earn_tiger_coins", "count": 50}]}])");
    // From 0 to 4 counts as 4 got, and the drop to 1 takes nothing back, so the progress stays 4.
    // The fruit target names no kind, and a tomato counts for it.
    Held().SetValue("fr_tomato", 4);
    Held().SetValue("fr_tomato", 1);
    Held().AddValue("ra_wood", 3);
    Held().AddValue("TigerCoins", 20);
    const auto& targets = engine.GetQuest("get")->Targets();
    EXPECT_EQ(targets[0].Progress(), 4);
    EXPECT_EQ(targets[1].Progress(), 3);
    EXPECT_EQ(targets[2].Progress(), 20);
}

TEST_F(QuestEngineTest, AnOnProgressQuestOpensOnTheFirstDeedThatNoStartedQuestCounts) {
    QuestEngine& engine = AddEngine(R"([
        {"name": "counting", "auto_start": true, "targets": [{"name": "t", "action": "ac_make_rare", "count": 9}]},
        {"name": "rare", "open_type": ["on_progress"], "prev": ["counting"],
         "targets": [{"name": "t", "action": "ac_make_rare", "count": 5}]},
        {"name": "bushes", "open_type": ["on_progress"],
         "targets": [{"name": "t", "action": "ac_cut_bush", "count": 5}]}])");
    EXPECT_FALSE(engine.IsQuestActive("bushes")) << "it waits for the deed";
    // A deed reported while quests may not open is lost to "bushes": it is not kept until they
    // may.
    engine.SetEnableStartQuests(false);
    ActionBus::Report(QuestAction::AC_CUT_BUSH, "ga_bush", 1);
    engine.SetEnableStartQuests(true);
    EXPECT_FALSE(engine.IsQuestActive("bushes")) << "not while a dialog is open, nor later for that deed";

    // One report does three things: it opens the quest, starts it and counts as its first step.
    ActionBus::Report(QuestAction::AC_CUT_BUSH, "ga_bush", 3);
    EXPECT_TRUE(engine.IsStarted("bushes"));
    EXPECT_EQ(engine.GetQuest("bushes")->Targets()[0].Progress(), 1) << "1, whatever the amount";

    // With "counting" done, the condition of "rare" is met, yet it stays closed until the next
    // deed of its kind, which no started quest counts any more.
    engine.CompleteQuest("counting");
    EXPECT_FALSE(engine.IsQuestActive("rare"));
    ActionBus::Report(QuestAction::AC_MAKE_RARE, "ra_plank", 3);
    EXPECT_EQ(engine.GetQuest("rare")->Targets()[0].Progress(), 1);
}

TEST_F(QuestEngineTest, EventQuestsOpenOnlyWhileTheirEventRunsAndAClosedOneDoesNotComplete) {
    QuestEngine& engine = AddEngine(R"([
        {"name": "seven", "event_id": 7, "targets": [{"name": "coins", "action": "ac_have_coins", "count": 100}]},
        {"name": "any", "event_id": -1, "targets": [{"name": "weed", "action": "ac_cut_weed", "count": 1}]}])");
    EXPECT_THAT(engine.ActiveQuests(), IsEmpty());
    {
        // The engine hears of the event's start and end: no frame needs to pass.
        FakeEvent other(3);
        // "seven" stays shut while event 3 runs, but an event_id of -1 accepts whichever event is
        // on.
        EXPECT_THAT(engine.ActiveQuests(), ElementsAre("any"));
    }
    EXPECT_THAT(engine.ActiveQuests(), IsEmpty()) << "closed once its event is over";
    // Held by pointer and not in a scope, because the same event is finished and later resumed.
    auto seven = std::make_unique<FakeEvent>(7);
    engine.StartQuest("seven");
    EXPECT_TRUE(engine.IsStarted("seven"));
    seven->Finish();
    EXPECT_FALSE(engine.IsQuestActive("seven")) << "closed as soon as its end is told";
    // 500 coins are more than the 100 needed, so only its being closed keeps the quest from
    // completing at the refresh.
    Player::Instance()->Coins().Inc(500);
    engine.RefreshQuests();
    EXPECT_FALSE(engine.IsQuestComplete("seven")) << "a closed quest waits for its event";
    TakeQuestEvents();
    seven->Resume(60);
    // The quest kept its started state while closed, so there is no "started seven" here. Its
    // completion shows after the next RefreshQuests.
    EXPECT_THAT(TakeQuestEvents(), ElementsAre("activated seven", "activated any")) << "not started again";
    engine.RefreshQuests();
    EXPECT_THAT(TakeQuestEvents(), ElementsAre("completed seven"))
        << "it has started already, and has its coins";
}

TEST_F(QuestEngineTest, AQuestOpenedByATapOpensOnlyByThatTapUnlessItsActivatorsAreDone) {
    QuestEngine& engine = AddEngine(R"([
        {"name": "bench", "open_type": ["on_object_click", "bl_bench"],
         "targets": [{"name": "t", "action": "ac_cut_weed", "count": 1}]},
        {"name": "forced", "open_type": ["on_object_click", "bl_well"], "activates_by": ["bench"],
         "targets": [{"name": "t", "action": "ac_cut_weed", "count": 1}]}])");
    EXPECT_THAT(engine.ActiveQuests(), IsEmpty());
    // A tap on another object opens nothing; the name must match the one in open_type.
    ActionBus::ReportObjectClick("bl_shed");
    EXPECT_THAT(engine.ActiveQuests(), IsEmpty());
    ActionBus::ReportObjectClick("bl_bench");
    EXPECT_THAT(engine.ActiveQuests(), ElementsAre("bench"));
    // Nobody taps bl_well here: completing "bench" alone opens "forced".
    engine.CompleteQuest("bench");
    EXPECT_TRUE(engine.IsQuestActive("forced")) << "its activators force it";
}

TEST_F(QuestEngineTest, TheSaveTextKeepsEveryStateAndTheNextLaunchRestoresIt) {
    AddEngine(R"([
        {"name": "done", "targets": [{"name": "t", "action": "ac_cut_weed", "count": 1}]},
        {"name": "waiting", "targets": [{"name": "t", "action": "ac_cut_weed", "count": 1}]},
        {"name": "started", "targets": [{"name": "weeds", "action": "ac_cut_weed", "count": 5},
                                        {"name": "coins", "action": "ac_have_coins", "count": 100}]},
        {"name": "open", "targets": [{"name": "t", "action": "ac_kick_stone", "count": 3}]}])");
    QuestEngine& engine = *m_Engine;
    // Brings the four quests into the four states a save can hold: completed with its reward
    // taken, completed with it pending, started, and active but not started.
    engine.CompleteQuest("done");
    engine.RemoveRewardAwaitingQuest("done");
    engine.CompleteQuest("waiting");
    engine.StartQuest("started");
    ActionBus::Report(QuestAction::AC_CUT_WEED);
    ActionBus::Report(QuestAction::AC_CUT_WEED);
    Player::Instance()->Coins().Inc(250);
    // The text is compared whole, so the order of the quests in it matters too: completed ones
    // first, then the active. The 250 coins are saved as 100, the most the target needs.
    EXPECT_EQ(ToJsonText(engine.GetSerializationData()),
              R"({"done":{"state":"completed"},"waiting":{"state":"pending_reward"},)"
              R"("open":{"state":"active","targets":{"t":0}},)"
              R"("started":{"state":"started","targets":{"weeds":2,"coins":100}}})");

    SaveAndCommit();
    // Quests stay disabled, so the active ones below can only come from the save.
    QuestEngine& next = NewEngine(false);
    EXPECT_THAT(next.CompletedQuests(), ElementsAre("done", "waiting"));
    EXPECT_THAT(next.RewardAwaitingQuests(), ElementsAre("waiting"));
    EXPECT_THAT(next.ActiveQuests(), ElementsAre("open", "started"));
    EXPECT_TRUE(next.IsStarted("started"));
    EXPECT_FALSE(next.IsStarted("open"));
    EXPECT_EQ(next.GetQuest("started")->Targets()[0].Progress(), 2);
    // The save has no word of a start for a completed quest; being completed implies it.
    EXPECT_TRUE(next.GetQuest("done")->Started());

    // Clear empties the engine and removes its file as well, so a later launch finds nothing to
    // restore.
    next.Clear();
    EXPECT_THAT(next.ActiveQuests(), IsEmpty());
    EXPECT_THAT(next.CompletedQuests(), IsEmpty());
    EXPECT_FALSE(FileCrypt::Exists("save/quests.sv"));
}

TEST_F(QuestEngineTest, ARestoreSkipsWhatTheTableNoLongerHasAndKeepsTheRest) {
    // Loaded without AddEngine, which would build an engine before the save below is written.
    UseTable<Data::Quests>(R"([{"name": "a", "targets": [{"name": "t", "action": "ac_cut_weed", "count": 5}]},
        {"name": "b", "targets": [{"name": "t", "action": "ac_cut_weed", "count": 5}]}])");
    // "gone" has no row and "old" is no target of "a", so both are skipped while "t" keeps its 4.
    // "b" comes back as active only, and the second "a" is ignored.
    FileCrypt::WriteAllText(
        "save/quests.sv",
        R"({"gone":{"state":"completed"},"a":{"state":"started","targets":{"old":3,"t":4}},)"
        R"("b":{"state":"started"},"a":{"state":"completed"}})");
    Commit();
    // NewEngine does not add a player, so tests that skip AddEngine do it themselves.
    AddPlayer();
    QuestEngine& engine = NewEngine(false);
    EXPECT_THAT(engine.ActiveQuests(), ElementsAre("a", "b"));
    EXPECT_THAT(engine.CompletedQuests(), IsEmpty()) << "a name given twice keeps its first state";
    EXPECT_EQ(engine.GetQuest("a")->Targets()[0].Progress(), 4);
    EXPECT_TRUE(engine.IsStarted("a"));
    EXPECT_FALSE(engine.IsStarted("b")) << "without targets it has not started";
}

// A research that has begun cannot begin again, so a restore must not take back its start.
TEST_F(QuestEngineTest, ARestoredResearchTargetCountsARunningResearchAsStartedButNotAsFinished) {
    UseTable<Data::Researches>(
        R"([{"kind": "rs_compost", "building": "bl_mill", "price": "50C", "researchTime": 600}])");
    QuestEngine& engine = AddEngine(R"([{"name": "science", "auto_start": true, "targets": [
        {"name": "start", "action": "ac_start_science", "kind": "rs_compost", "count": 1},
        {"name": "finish", "action": "ac_finish_science", "kind": "rs_compost", "count": 1}]}])");
    // Pays for the research, whose price is 50C.
    Player::Instance()->Coins().Inc(100);
    auto& researches =
        Root().AddChild("Researches").Add<ResearchesService>(DataRegistry::Get<Data::Researches>());
    RunFrames();
    researches.BeginResearch("rs_compost");
    EXPECT_EQ(engine.GetQuest("science")->Targets()[0].Progress(), 1);
    // The research is saved along with the quests and committed with them, because the service
    // added at the end of this test has to find it running.
    ResearchesService::Save(researches.GetSerializationData());
    SaveAndCommit();

    // Saved before the research began: the restore looks at the research all the same.
    FileCrypt::WriteAllText("save/quests.sv",
                            R"({"science":{"state":"started","targets":{"start":0,"finish":1}}})");
    Commit();
    const Quests::Quest& restored = *NewEngine().GetQuest("science");
    // The saved numbers, 0 and 1, are both overruled by the research itself. It has begun, so the
    // start counts; it is still under way, so the finish does not.
    EXPECT_EQ(restored.Targets()[0].Progress(), 1) << "being studied";
    EXPECT_EQ(restored.Targets()[1].Progress(), 0) << "not studied yet";

    // Without the researches, as in a friend's valley, the saved progress stays as it is until they come.
    researches.GetNode().Destroy();
    RunFrames();
    FileCrypt::WriteAllText("save/quests.sv",
                            R"({"science":{"state":"started","targets":{"start":0,"finish":0}}})");
    Commit();
    QuestEngine& away = NewEngine(false);
    EXPECT_EQ(away.GetQuest("science")->Targets()[0].Progress(), 0);
    // The service comes back with its running research, and within two frames the engine corrects
    // the start from 0 to 1. The finish stays at 0.
    Root().AddChild("Researches").Add<ResearchesService>(DataRegistry::Get<Data::Researches>());
    RunFrames(2);
    EXPECT_EQ(away.GetQuest("science")->Targets()[0].Progress(), 1);
    EXPECT_EQ(away.GetQuest("science")->Targets()[1].Progress(), 0);
}

TEST_F(QuestEngineTest, AnUnreadableSaveStartsAfreshAndIsReported) {
    UseTable<Data::Quests>(
        R"([{"name": "a", "targets": [{"name": "t", "action": "ac_cut_weed", "count": 5}]}])");
    // The outer brace is not closed, so the text cannot be parsed as JSON at all.
    FileCrypt::WriteAllText("save/quests.sv", R"({"a": {"state": "started", "targets": [1, 2]})");
    Commit();
    AddPlayer();
    QuestEngine& engine = NewEngine(false);
    EXPECT_THAT(engine.ActiveQuests(), IsEmpty());
    // The failure is told twice, as an error report and as an error in the log.
    EXPECT_THAT(TakeErrorReports(), ElementsAre(testing::StartsWith("[SaveGame] The quests' save")));
    EXPECT_THAT(TakeLog(LogType::Error), Contains(testing::HasSubstr("quests.sv is unreadable")));
}

TEST_F(QuestEngineTest, TheRateApplicationQuestWaitsDisabledAndComesBackAtSomeResumes) {
    UseTable<Data::Quests>(
        R"([{"name": "first", "targets": [{"name": "t", "action": "ac_cut_weed", "count": 1}]},
        {"name": "rateApplication", "prev": ["first"],
         "targets": [{"name": "t", "action": "ac_rate_application", "count": 5}]}])");
    // With "first" completed the quest's condition is met, so being disabled is what keeps it
    // closed.
    FileCrypt::WriteAllText("save/quests.sv", R"({"first":{"state":"completed"}})");
    Commit();
    AddPlayer();
    QuestEngine& engine = NewEngine();
    EXPECT_TRUE(engine.GetQuest("rateApplication", false)->IsDisabled());
    EXPECT_FALSE(engine.IsQuestActive("rateApplication"));
    int resumes = 0;
    // The limit ends the loop should the quest stay away. At 15 in 100 for each resume, 200 misses
    // in a row have a chance of 0.85 to the power of 200, which is next to nothing.
    while (!engine.IsQuestActive("rateApplication") && resumes < 200) {
        engine.OnResume();
        ++resumes;
    }
    EXPECT_TRUE(engine.IsQuestActive("rateApplication"));
    // Rests on the fixed seed: a change in how many random numbers are drawn before this could
    // bring the quest back at the first resume and fail the check.
    EXPECT_GT(resumes, 1) << "a chance of 15 in 100, with the fixed seed";
}

TEST_F(QuestEngineTest, AdminToolsNeedTheAdminsRights) {
    QuestEngine& engine = AddEngine(kChain);
    // Both calls must throw before they change anything: "first" has not been completed by the
    // second call and is still active afterwards.
    EXPECT_THROW(engine.AdminActivateQuest("second"), std::runtime_error);
    EXPECT_THROW(engine.AdminCloseQuestTargets("first"), std::runtime_error);
    EXPECT_TRUE(engine.IsQuestActive("first"));
}

}  // namespace
}  // namespace quoffles
