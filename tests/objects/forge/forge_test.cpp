/*
 * Runs a forge through its whole working life: idle, offering tools, taking an order, counting
 * down, saving, restoring and being sped up. The tests build a forge from saved JSON, tap it with
 * Action(), and answer the dialog it asks for by calling the callback inside the recorded request,
 * so no real dialog is drawn. Payment, the clock and the tool level are then read from the shared
 * player. Order matters: a tool can be picked after the forge has asked for its dialog, since the
 * answer goes to the last request noted.
 */
#include <gmock/gmock.h>

#include "objects/forge/forge_requests.h"
#include "tests/objects/mine/mine_fixture.h"

namespace quoffles {
namespace {

using testing::ElementsAre;

/// Notes the forge dialogs that were asked for.
struct FakeForgeDialog final : BaseDialog {
    void Open(const ShowForgeDialog& request) { asked.push_back(request); }
    void UpdateContext() override {}

    std::vector<ShowForgeDialog> asked;
};

/// A forge that makes the copper axe in 1800 s, for 2 iron and 50 coins.
class ForgeTest : public TimedBuildingTest {
protected:
    // The route has to stand before a forge is tapped, because Dialogs() dereferences the fake
    // that receives the requests.
    ForgeTest() { DialogManager::Instance()->Route<ShowForgeDialog, FakeForgeDialog>(); }

    // A friend's forge goes on a board of its own, so both modes can use the same cell {20, 20}
    // within one test.
    Forge& MakeForge(std::string params, ValleyMode mode = ValleyMode::SELF) {
        BoardFixture& level = mode == ValleyMode::SELF ? m_Level : m_Friends;
        return dynamic_cast<Forge&>(MakeBuilding(level, "bl_forge", {20, 20}, std::move(params), mode));
    }

    // Restores a forge that is already at work on the axe. The start is a clock time in seconds:
    // Now() - 600 means that 600 of the 1800 s are over, and a start after Now() lies in the
    // future.
    Forge& Producing(int startTime) {
        return MakeForge(fmt::format(
            R"({{"state":"finished","productionToolKind":"axe_1","productionStartTime":{}}})", startTime));
    }

    static FakeForgeDialog& Dialogs() { return *DialogManager::GetDialog<FakeForgeDialog>(); }
    static const Data::ToolItem& Axe() { return *DataRegistry::Tools().FindItem("axe_1"); }
    static int AxeLevel() { return Player::Instance()->Inventory().GetToolLevel("axe"); }

    /// Picks the tool in the last forge dialog: true when the dialog may close.
    static bool Pick(const Data::ToolItem& tool, std::vector<NKind>& unavailable) {
        // At least one dialog must have been asked for, as back() on an empty list is undefined.
        // What is missing goes into `unavailable`, which the caller empties between picks.
        return Dialogs().asked.back().onChosen(tool, unavailable);
    }

    BoardFixture m_Friends{Root(), ValleyMode::FRIEND};
};

TEST_F(ForgeTest, APaidToolIsForgedOnTheClockAndThenTheBetterToolIsThePlayers) {
    Forge& forge = MakeForge(R"({"state":"finished"})");
    EXPECT_EQ(forge.GetHintDesc(), Lang::GetString("build_tool_start"));
    forge.Action();
    ASSERT_EQ(Dialogs().asked.size(), 1u) << "an idle forge offers its tools";

    // Short of iron: nothing is taken, and the dialog hears what is missing.
    std::vector<NKind> unavailable;
    // 100 coins cover the price of 50, so iron is the one thing that can be reported missing.
    m_Player.Coins().Set(100);
    EXPECT_FALSE(Pick(Axe(), unavailable));
    EXPECT_EQ(unavailable, (std::vector<NKind>{{"ra_iron", 2}}));
    EXPECT_EQ(m_Player.Coins().Value(), 100);
    EXPECT_FALSE(forge.ProductionInProgress());
    EXPECT_TRUE(Shortages().asked.empty()) << "the dialog shows the shortage itself";

    m_Player.GetStorage().SetValue("ra_iron", 2);
    unavailable.clear();
    EXPECT_TRUE(Pick(Axe(), unavailable));
    EXPECT_EQ(m_Player.Coins().Value(), 50);
    EXPECT_EQ(Stored("ra_iron"), 0);
    EXPECT_TRUE(forge.ProductionInProgress());
    EXPECT_EQ(forge.ProductionTimeLeft(), 1800);
    EXPECT_EQ(Speedups().asked.size(), 1u) << "the speed-up follows the forge dialog at once";
    EXPECT_EQ(forge.GetHintTitle(),
              Lang::GetReplaceString("build_tool_run", "__VALUE__", Lang::GetString("axe_1")));
    EXPECT_TRUE(forge.HintRefreshRunning());
    // Iron for a second axe is put in and 50 coins are left, so the order could be paid. The
    // unchanged coins therefore show that the running production held it back, although the pick
    // still answers true.
    m_Player.GetStorage().SetValue("ra_iron", 2);
    EXPECT_TRUE(Pick(Axe(), unavailable));
    EXPECT_EQ(m_Player.Coins().Value(), 50) << "a busy forge takes no second order";

    forge.Action();
    EXPECT_EQ(Speedups().asked.size(), 2u) << "a tap while it works offers the speed-up";
    // Stops one second short of the 1800 s, then goes on by that second, to pin the moment at
    // which the axe is handed over.
    Pass(1799);
    EXPECT_EQ(AxeLevel(), 0);
    Pass(1);
    EXPECT_EQ(AxeLevel(), 1);
    EXPECT_FALSE(forge.ProductionInProgress());
    EXPECT_FALSE(forge.HintRefreshRunning());
    EXPECT_EQ(forge.GetHintDesc(), Lang::GetString("build_tool_start"));
}

TEST_F(ForgeTest, AProductionIsSavedAndGoesOnOrEndsWhenRestored) {
    Forge& idle = MakeForge(R"({"state":"finished"})");
    const Json saved = idle.GetLevelObjectParams();
    EXPECT_FALSE(saved.Find("productionToolKind"));
    EXPECT_EQ(saved["productionStartTime"].AsDouble(), 0);

    // 600 s of 1800 are gone, which leaves 1200. Saving again must give back the start time itself
    // and not the time left, or each save would move the end.
    Forge& forge = Producing(Now() - 600);
    EXPECT_EQ(forge.ProductionTimeLeft(), 1200);
    const Json again = forge.GetLevelObjectParams();
    EXPECT_EQ(again["productionToolKind"].AsText(), "axe_1");
    EXPECT_EQ(again["productionStartTime"].AsInt(), Now() - 600);

    // Its time ran out while the game was closed, or its start cannot be trusted: done at the next frame.
    Producing(Now() - 5000);
    RunFrames();
    EXPECT_EQ(AxeLevel(), 1);
    Producing(Now() + 300);
    RunFrames();
    EXPECT_EQ(AxeLevel(), 1);
    // The start at second 5 is long past and the kind is a real tool, so the friend mode is what
    // keeps this forge idle.
    EXPECT_FALSE(MakeForge(R"({"state":"finished","productionToolKind":"axe_1","productionStartTime":5})",
                           ValleyMode::FRIEND)
                     .ProductionInProgress())
        << "a friend's forge never works";
    EXPECT_FALSE(MakeForge(R"({"state":"finished","productionToolKind":"axe_9","productionStartTime":5})")
                     .ProductionInProgress());
}

TEST_F(ForgeTest, SpeedUpsTakeTheirPriceOnlyWhileTheToolTheyWereOfferedForIsMade) {
    Forge& forge = Producing(Now() - 100);
    m_Player.GetStorage().SetValue("ra_coal", 5);
    forge.Action();
    // Copied, because the test calls the offer's callbacks again after the production has ended
    // and further dialogs have been asked for.
    const ShowSpeedupDialog offer = Speedups().asked.back();
    EXPECT_EQ(offer.title, Lang::GetString("axe_1"));
    EXPECT_EQ(offer.remainingSeconds(), 1700);
    EXPECT_FALSE(Choose(0));
    // The first choice takes 2 of the 5 coal and cuts 180 s: 1700 - 180 = 1520. It answers false,
    // so the dialog stays open for the next choice.
    EXPECT_EQ(forge.ProductionTimeLeft(), 1520);
    EXPECT_EQ(Stored("ra_coal"), 3);
    EXPECT_TRUE(Choose(1)) << "gold finishes it in the same callback";
    EXPECT_EQ(AxeLevel(), 1);
    EXPECT_EQ(m_Player.Gold().Value(), 12);
    EXPECT_THAT(m_Audit.Take(), ElementsAre("speedup -8 axe_1 1"));

    // A tap in the closing dialog, or a reward that comes late, buys nothing.
    EXPECT_TRUE(offer.onResult(offer.gold));
    EXPECT_EQ(offer.remainingSeconds(), 0);
    EXPECT_EQ(m_Player.Gold().Value(), 12);
    FakeVideos videos;
    Forge& next = Producing(Now());
    next.Action();
    EXPECT_FALSE(Choose(2));
    EXPECT_THAT(videos.shown, ElementsAre(RewardedVideoTarget::ForgeSpeedup));
    // The first axe runs out while the video is still unfinished. A second axe is then ordered
    // before the video ends, so the reward arrives during a production it was not offered for.
    Pass(1800);
    ASSERT_FALSE(next.ProductionInProgress());
    m_Player.GetStorage().SetValue("ra_iron", 2);
    std::vector<NKind> unavailable;
    next.ShowForgeDialog();
    ASSERT_TRUE(Pick(Axe(), unavailable));
    videos.ended = true;
    RunFrames(2);
    EXPECT_EQ(next.ProductionTimeLeft(), 1800) << "the reward of the first tool is not spent on the second";
}

}  // namespace
}  // namespace quoffles
