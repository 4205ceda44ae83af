// The copper mine's whole round by taps alone: its ruins are rebuilt through the workshop, the hedgehog loads
// the trolley, the trolley comes back while the game is closed, and he empties it into the storage; another
// process on the same data finds the mine loading again and the goods and counters as they were left.

#include "objects/mine/mine.h"
#include "objects/mine/trolley.h"
#include "sdk/lang/lang.h"
#include "tests/play/timed_buildings_play.h"

namespace quoffles {
namespace {

class MinePlayTest : public TimedBuildingPlayTest {
protected:
    static Mine& TheMine() { return TheBuilding<Mine>("bl_copper_mine"); }
    static int Stored(std::string_view kind) { return Player::Instance()->GetStorage().GetValue(kind); }

    /// Taps the trolley once for each step of its task, and waits until the hedgehog has done them.
    void WorkTheTrolley(Driver& driver, MineState until) {
        Mine& mine = TheMine();
        const int steps = mine.GetTrolley()->ActionsTotal();
        for (int tap = 0; tap < steps; ++tap) TapOn(driver, *mine.GetTrolley());
        driver.WaitUntil([until] { return TheMine().GetMineState() == until; }, 120);
        CloseLevelUps(driver);
    }
};

TEST_F(MinePlayTest, ARebuiltMineSendsItsTrolleyAndItComesBackFullWhileTheGameIsClosed) {
    Driver& driver = Boot();
    GiveForTheRepair();
    Mine& mine = TheMine();
    ASSERT_EQ(mine.GetState(), Building::State::RUINS);
    RebuildThroughTheWorkshop(driver, mine);
    ASSERT_TRUE(TheMine().IsFinished());
    EXPECT_EQ(TheMine().GetMineState(), MineState::PREPARATION);
    Shot("rebuilt");

    WorkTheTrolley(driver, MineState::MINING);
    EXPECT_FALSE(TheMine().GetTrolley()->Shown());
    EXPECT_TRUE(TheMine().CanSelect()) << "the mine offers to bring the trolley back sooner";
    Shot("away");

    // It comes back while the game is closed.
    const int coins = Player::Instance()->Coins().Value();
    driver.Relaunch(TheMine().MiningDuration() + 5);
    WaitForTheValley();
    ASSERT_EQ(TheMine().GetMineState(), MineState::UNLOADING);
    EXPECT_EQ(Player::Instance()->Coins().Value(), coins);
    const int iron = Stored("ra_iron");
    const int coal = Stored("ra_coal");
    WorkTheTrolley(driver, MineState::PREPARATION);
    driver.Wait(2);
    EXPECT_GT(Stored("ra_iron") + Stored("ra_coal"), iron + coal) << "the last blow throws ore and coal";
    EXPECT_TRUE(TheMine().GetTrolley()->Shown());
    Shot("emptied");
    const std::string loading = Lang::GetPatternString("mine_prepare", "__VALUE__", "1/5", false);
    driver.Close();

    const std::string seen = RunAnotherProcess("wait 8\ntap-object trolley\nwait 2\ndump\n");
    EXPECT_THAT(seen, testing::HasSubstr(loading));
    EXPECT_THAT(seen, testing::HasSubstr(fmt::format("\"{}\"", coins)));
    ExpectNoUnloggedGold();
}

}  // namespace
}  // namespace quoffles
