// A tool forged by taps alone: the forge's ruins are rebuilt through the workshop, the copper pickaxe is
// chosen and paid for in the forge dialog, a tenth of its time is bought with coal and the rest with gold
// after the game has been closed, and another process on the same data finds the next pickaxe on offer and
// the counters as they were left.

#include "core/data/data_registry.h"
#include "core/data/production/tools.h"
#include "core/values/kinds.h"
#include "features/production/forge_dialog.h"
#include "objects/forge/forge.h"
#include "sdk/lang/lang.h"
#include "tests/play/timed_buildings_play.h"

namespace quoffles {
namespace {

class ForgePlayTest : public TimedBuildingPlayTest {
protected:
    static Forge& TheForge() { return TheBuilding<Forge>(Forge::kKind); }
    static int PickaxeLevel() { return Player::Instance()->Inventory().GetToolLevel("pickaxe"); }
    static bool SpeedupShown() { return DialogManager::Instance()->HasOpenedDialogs(); }
    static int CoinsOf(const Cost& price) {
        for (const NKind& entry : price)
            if (entry.kind == Kinds::kCoins) return entry.count;
        return 0;
    }
};

TEST_F(ForgePlayTest, APickaxeIsForgedSpedUpWithCoalAndThenWithGoldAcrossAQuit) {
    Driver& driver = Boot();
    RebuildTheForgeForThePickaxe(driver, TheForge());
    Player& player = *Player::Instance();

    TapOn(driver, TheForge());
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<ForgeDialog>(); });
    driver.Wait(1);
    Shot("forge_dialog");
    const Data::ToolItem& pickaxe = *DataRegistry::Tools().FindItem("pickaxe_1");
    // The tables are loaded anew by a relaunch.
    const int goldSpeedup = pickaxe.goldSpeedup;
    const int coins = player.Coins().Value();
    driver.Tap(ButtonIn(driver, "pickaxe_1", "Action"));
    driver.WaitUntil([] { return !DialogManager::IsDialogOpen<ForgeDialog>(); });
    ASSERT_TRUE(TheForge().ProductionInProgress());
    EXPECT_EQ(TheForge().Tool(), &pickaxe);
    EXPECT_EQ(player.Coins().Value(), coins - CoinsOf(pickaxe.price));

    // The speed-up follows at once: a tenth for coal keeps it open.
    driver.WaitUntil(SpeedupShown);
    driver.Wait(1);
    Shot("speedup");
    driver.Tap(ButtonIn(driver, "TenPercent", "Pick"));
    driver.Wait(1);
    EXPECT_TRUE(SpeedupShown());
    EXPECT_EQ(player.GetStorage().GetValue("ra_coal"), 2 - pickaxe.tenPercentSpeeduper.count);
    EXPECT_LE(TheForge().ProductionTimeLeft(), pickaxe.researchTime * 9 / 10);
    driver.Back();
    driver.Wait(1);

    // Closed for a while, it is still at work, and gold finishes it.
    driver.Relaunch(60);
    WaitForTheValley();
    ASSERT_TRUE(TheForge().ProductionInProgress());
    EXPECT_EQ(PickaxeLevel(), 0);
    TapOn(driver, TheForge());
    driver.WaitUntil(SpeedupShown);
    driver.Wait(1);
    const int gold = Player::Instance()->Gold().Value();
    driver.Tap(ButtonIn(driver, "Gold", "Pick"));
    driver.Wait(1);
    EXPECT_FALSE(SpeedupShown());
    EXPECT_FALSE(TheForge().ProductionInProgress());
    EXPECT_EQ(PickaxeLevel(), 1);
    EXPECT_EQ(Player::Instance()->Gold().Value(), gold - goldSpeedup);
    Shot("forged");
    const std::string next = Lang::GetString("pickaxe_2");
    driver.Close();

    // The forge offers the next pickaxe now.
    const std::string seen = RunAnotherProcess("wait 8\ntap-object bl_forge\nwait 2\ndump\n");
    EXPECT_THAT(seen, testing::HasSubstr(next));
    EXPECT_THAT(seen, testing::HasSubstr(fmt::format("\"{}\"", gold - goldSpeedup)));
    ExpectNoUnloggedGold();
}

}  // namespace
}  // namespace quoffles
