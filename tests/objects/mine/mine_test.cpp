#include <gmock/gmock.h>

#include "tests/objects/mine/mine_fixture.h"

namespace quoffles {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// A copper mine that loads in 3 blows, is away for 1000 s and is emptied in 8.
class MineTest : public TimedBuildingTest {
protected:
    Mine& MakeMine(std::string params, ValleyMode mode = ValleyMode::SELF) {
        BoardFixture& level = mode == ValleyMode::SELF ? m_Level : m_Friends;
        return dynamic_cast<Mine&>(MakeBuilding(level, "bl_copper_mine", {20, 20}, std::move(params), mode));
    }

    Mine& Finished() { return MakeMine(R"({"state":"finished"})"); }

    /// Taps the trolley `times` and the hedgehog works off each tap.
    int Blows(Mine& mine, int times) {
        int done = 0;
        for (int tap = 0; tap < times; ++tap) {
            mine.GetTrolley()->Action();
            done += m_Worker.Work();
        }
        return done;
    }

    static std::string Shown(const Trolley& trolley) {
        const AnimationPtr clip = trolley.MainAnimation();
        return trolley.Shown() && clip ? clip->name : "";
    }

    /// A member of what it saves, as text.
    static std::string Saved(const Mine& mine, std::string_view member) {
        const Json params = mine.GetLevelObjectParams();
        return params[member].Dump();
    }

    BoardFixture m_Friends{Root(), ValleyMode::FRIEND};
};

TEST_F(MineTest, AWholeCycleLoadsSendsBringsBackAndEmptiesTheTrolleyIntoTheStorage) {
    Mine& mine = MakeMine(R"({"state":"building"})");
    EXPECT_FALSE(mine.GetTrolley()->Shown()) << "no trolley before the repair";
    EXPECT_TRUE(mine.CanSelect());
    for (int tap = 0; tap < 2; ++tap) {
        mine.Action();
        m_Worker.Work();
    }
    ASSERT_TRUE(mine.IsFinished());
    Trolley& trolley = *mine.GetTrolley();
    EXPECT_EQ(mine.GetMineState(), MineState::PREPARATION);
    EXPECT_EQ(Shown(trolley), "trolley");
    EXPECT_FALSE(mine.CanSelect()) << "the trolley is what is worked on";
    EXPECT_TRUE(trolley.CanSelect());
    EXPECT_EQ(trolley.ActionType(), "ac_send_trolley");
    EXPECT_GE(m_Worker.selectionsCleared, 1);

    m_Deeds.clear();
    EXPECT_EQ(Blows(mine, 3), 3);
    EXPECT_THAT(m_Deeds, ElementsAre("ac_send_trolley bl_copper_mine", "ac_send_trolley bl_copper_mine",
                                     "ac_finish_send_trolley bl_copper_mine"));
    EXPECT_EQ(mine.GetMineState(), MineState::MINING);
    EXPECT_FALSE(trolley.Shown());
    EXPECT_FALSE(trolley.CanSelect());
    EXPECT_TRUE(mine.CanSelect());
    EXPECT_TRUE(mine.HintRefreshRunning());
    EXPECT_EQ(mine.GetHintTitle(), Lang::GetString("mine_speedup_time"));
    mine.Action();
    EXPECT_EQ(Speedups().asked.size(), 1u) << "a tap while it is away offers to speed it up";

    Pass(999);
    EXPECT_EQ(mine.GetMineState(), MineState::MINING);
    Pass(1);
    EXPECT_EQ(mine.GetMineState(), MineState::UNLOADING);
    EXPECT_FALSE(mine.HintRefreshRunning());
    EXPECT_EQ(trolley.ActionType(), "ac_kick_trolley");
    EXPECT_EQ(Shown(trolley), "trolley_1");
    // Each stage shows the blows finished before the current one; the last blow starts the next load.
    std::vector<std::string> stages;
    for (int blow = 0; blow < 8; ++blow) {
        Blows(mine, 1);
        stages.push_back(Shown(trolley));
    }
    EXPECT_THAT(stages, ElementsAre("trolley_1", "trolley_1", "trolley_2", "trolley_2", "trolley_3",
                                    "trolley_3", "trolley_4", "trolley"));
    EXPECT_EQ(mine.GetMineState(), MineState::PREPARATION);
    RunFrames(6);
    EXPECT_EQ(Stored("ra_stone"), 7);
    EXPECT_EQ(Stored("ra_iron"), 2);
    EXPECT_EQ(Blows(mine, 3), 3) << "and the next trip is loaded";
    EXPECT_EQ(mine.GetMineState(), MineState::MINING);
}

TEST_F(MineTest, EachPhaseIsSavedAndComesBack) {
    Mine& mine = Finished();
    Blows(mine, 2);
    EXPECT_EQ(Saved(mine, "mineState"), R"("preparation")");
    EXPECT_EQ(Saved(mine, "mineProgress"), "2");

    // Loading resumes where it was, and nothing is scheduled.
    Mine& loading = MakeMine(R"({"state":"finished","mineState":"preparation","mineProgress":2})");
    const IActiveObjectTask* task = loading.GetTrolley()->AssignedTask();
    ASSERT_TRUE(task);
    EXPECT_EQ(task->GetProgress(), (Progress{2, 3}));
    EXPECT_FALSE(task->Active());
    EXPECT_EQ(Blows(loading, 1), 1);
    EXPECT_EQ(loading.GetMineState(), MineState::MINING);
    EXPECT_EQ(Saved(loading, "mineState"), R"("mining")");
    EXPECT_EQ(Saved(loading, "miningStartTime"), Json(static_cast<double>(Now())).Dump());
    EXPECT_EQ(Saved(loading, "mineProgress"), "0");

    Mine& away = MakeMine(
        fmt::format(R"({{"state":"finished","mineState":"mining","miningStartTime":{}}})", Now() - 400));
    EXPECT_EQ(away.MiningTimeLeft(), 600);
    EXPECT_TRUE(away.HintRefreshRunning());
    EXPECT_EQ(away.GetHintDesc(),
              Lang::GetReplaceString("mine_time", "__TIME__", Lang::GetTimeDesc(600, false, false)));
    // A start after the clock cannot be trusted, and the trip ends at the next frame.
    Mine& early = MakeMine(
        fmt::format(R"({{"state":"finished","mineState":"mining","miningStartTime":{}}})", Now() + 50));
    RunFrames();
    EXPECT_EQ(early.GetMineState(), MineState::UNLOADING);

    Mine& emptying = MakeMine(R"({"state":"finished","mineState":"unloading","mineProgress":5})");
    EXPECT_EQ(emptying.GetTrolley()->AssignedTask()->GetProgress(), (Progress{5, 8}));
    EXPECT_EQ(Shown(*emptying.GetTrolley()), "trolley_3");

    // A ruined mine saves no phase, and a friend's mine keeps its trolley idle.
    Mine& ruins = MakeMine(R"({"state":"ruins"})");
    EXPECT_EQ(Saved(ruins, "mineState"), "null");
    Mine& friends =
        MakeMine(R"({"state":"finished","mineState":"unloading","mineProgress":5})", ValleyMode::FRIEND);
    EXPECT_EQ(friends.GetMineState(), MineState::PREPARATION);
    EXPECT_FALSE(friends.GetTrolley()->AssignedTask());
    EXPECT_FALSE(friends.GetTrolley()->CanSelect());
    EXPECT_FALSE(friends.CanSelect());
}

TEST_F(MineTest, ATrolleyWhoseTaskIsGoneGetsItsPhasesTaskAnew) {
    // A cancel before the first blow takes the task away.
    Mine& mine = Finished();
    Trolley& trolley = *mine.GetTrolley();
    trolley.Action();
    ASSERT_TRUE(trolley.CancelAction(false));
    EXPECT_FALSE(trolley.AssignedTask());
    EXPECT_EQ(Blows(mine, 3), 3);
    EXPECT_EQ(mine.GetMineState(), MineState::MINING) << "the new task still sends the trolley";

    // A phase that the save does not know leaves the trolley to be loaded.
    Mine& odd = MakeMine(R"({"state":"finished","mineState":"flying","mineProgress":2})");
    EXPECT_EQ(odd.GetMineState(), MineState::PREPARATION);
    EXPECT_EQ(Blows(odd, 3), 3);
    EXPECT_EQ(odd.GetMineState(), MineState::MINING);

    // Emptying, too.
    Mine& back = MakeMine(R"({"state":"finished","mineState":"unloading"})");
    back.GetTrolley()->Action();
    ASSERT_TRUE(back.GetTrolley()->CancelAction(false));
    EXPECT_EQ(Blows(back, 8), 8);
    EXPECT_EQ(back.GetMineState(), MineState::PREPARATION);
    EXPECT_TRUE(TakeLog(LogType::Error).empty());
}

TEST_F(MineTest, SpeedUpsTakeTheirPriceOnlyWhileTheTripTheyWereOfferedForRuns) {
    Mine& mine = MakeMine(
        fmt::format(R"({{"state":"finished","mineState":"mining","miningStartTime":{}}})", Now() - 950));
    m_Player.GetStorage().SetValue("ra_coal", 3);
    mine.Action();
    ASSERT_EQ(Speedups().asked.size(), 1u);
    const ShowSpeedupDialog& offer = Speedups().asked[0];
    EXPECT_EQ(offer.title, Lang::GetString("bl_copper_mine"));
    EXPECT_EQ(offer.remainingSeconds(), 50);
    EXPECT_EQ(offer.tenPercent->Kind(), "ra_coal");

    // Less than a tenth is left: the item skips exactly that, and the trolley is back at once.
    m_Deeds.clear();
    EXPECT_TRUE(Choose(0));
    EXPECT_EQ(Stored("ra_coal"), 2);
    EXPECT_EQ(mine.GetMineState(), MineState::UNLOADING);
    EXPECT_THAT(m_Deeds, ElementsAre("ac_speedup_trolley bl_copper_mine"));
    EXPECT_EQ(offer.remainingSeconds(), 0);

    // The same dialog's late taps buy nothing for the trip that is over.
    EXPECT_TRUE(Choose(1));
    EXPECT_TRUE(Choose(0));
    EXPECT_EQ(m_Player.Gold().Value(), 20);
    EXPECT_EQ(Stored("ra_coal"), 2);
    EXPECT_TRUE(m_Audit.Take().empty());

    // Gold buys the rest of the next trip; the audit hears of it.
    Blows(mine, 8);
    Blows(mine, 3);
    ASSERT_EQ(mine.GetMineState(), MineState::MINING);
    Pass(100);
    mine.Action();
    EXPECT_FALSE(Choose(0)) << "a tenth leaves the trolley away, and the dialog open";
    EXPECT_EQ(mine.MiningTimeLeft(), 800);
    const int gold = m_Player.Gold().Value();
    EXPECT_TRUE(Choose(1));
    EXPECT_EQ(m_Player.Gold().Value(), gold - 6);
    EXPECT_THAT(m_Audit.Take(), Contains("speedup -6 bl_copper_mine 1"));
    EXPECT_EQ(mine.GetMineState(), MineState::UNLOADING);

    // What cannot be paid changes nothing but shows what is short.
    Blows(mine, 8);
    Blows(mine, 3);
    m_Player.Gold().Set(2);
    mine.Action();
    EXPECT_FALSE(Choose(1));
    EXPECT_EQ(mine.GetMineState(), MineState::MINING);
    EXPECT_EQ(m_Player.Gold().Value(), 2);
    ASSERT_EQ(Shortages().asked.size(), 1u);
    EXPECT_EQ(Shortages().asked[0], (std::vector<NKind>{{"Gold", 4}}));
}

TEST_F(MineTest, AVideoSkipsTwentyMinutesOnceWatchedButNothingOnceTheTripIsOver) {
    FakeVideos videos;
    UseTable<Data::Mines>(R"([{"kind": "bl_copper_mine", "presteps": 3, "miningTime": 3600, "goldSpeedup": 6,
                                "tenPercentSpeeduper": "ra_coal 1", "trolleyCapacity": 8}])");
    Mine& mine =
        MakeMine(fmt::format(R"({{"state":"finished","mineState":"mining","miningStartTime":{}}})", Now()));
    mine.Action();
    EXPECT_FALSE(Choose(2)) << "the dialog waits for the video";
    EXPECT_THAT(videos.shown, ElementsAre(RewardedVideoTarget::MineSpeedup));
    videos.ended = true;
    RunFrames(2);
    EXPECT_EQ(mine.MiningTimeLeft(), 3600 - 1200);

    // The reward of a video that ends after the trip is worth nothing.
    videos.ended = false;
    mine.Action();
    Choose(2);
    Pass(2400);
    ASSERT_EQ(mine.GetMineState(), MineState::UNLOADING);
    Blows(mine, 8);
    Blows(mine, 3);
    ASSERT_EQ(mine.GetMineState(), MineState::MINING);
    videos.ended = true;
    RunFrames(2);
    EXPECT_EQ(mine.MiningTimeLeft(), 3600) << "the next trip keeps its time";

    // A video that is not watched to the end skips nothing.
    videos.ended = false;
    videos.watched = false;
    mine.Action();
    Choose(2);
    videos.ended = true;
    RunFrames(2);
    EXPECT_EQ(mine.MiningTimeLeft(), 3600);
}

}  // namespace
}  // namespace quoffles
