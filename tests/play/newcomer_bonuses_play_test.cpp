// The newcomers' ladder in the running game: it opens with the player's second level, its HUD button shows
// the ladder, a free bonus is taken with a tap, a locked one is not, the paid pack is bought from the store
// and its bonuses open, and all of it is still there after a quit.

#include "economy/player/player.h"
#include "features/newcomer_bonuses/newbies_bonuses_dialog.h"
#include "features/newcomer_bonuses/newbies_bonuses_service.h"
#include "tests/play/boot_test.h"

namespace quoffles {
namespace {

class NewcomerBonusesPlayTest : public BootTest {
protected:
    NewcomerBonusesPlayTest() { options.launch.size = {540, 960}; }

    static NewbiesBonusesService& Ladder() { return *NewbiesBonusesService::Instance(); }
    static bool LadderOpen() { return DialogManager::IsDialogOpen<NewbiesBonusesDialog>(); }
    static int Coins() { return Player::Instance()->Coins().Value(); }
    static int Gold() { return Player::Instance()->Gold().Value(); }
};

TEST_F(NewcomerBonusesPlayTest, TheLadderOpensAtLevelTwoGivesItsFreeBonusesAndSellsItsChest) {
    Driver& driver = Boot();
    EXPECT_FALSE(Ladder().IsStarted());
    EXPECT_FALSE(driver.Sees("NewbiesBonuses"));

    // Level 3 at once: the rows of levels 2 and 3 are reached.
    Player::Instance()->Experience().Inc(400);
    CloseLevelUp();
    ASSERT_TRUE(Ladder().IsStarted());
    driver.WaitUntil([&] { return driver.Sees("NewbiesBonuses"); }, 5);
    driver.Wait(1);
    Shot("hud");
    // On its side the quest column makes room for the ladder's button.
    driver.Resize({960, 540});
    driver.Wait(1);
    Shot("hud-side");
    EXPECT_TRUE(driver.Sees("NewbiesBonuses"));
    driver.Resize({540, 960});
    driver.Wait(1);
    driver.Tap("NewbiesBonuses");
    driver.WaitUntil(LadderOpen);
    driver.Wait(1);
    Shot("open");
    EXPECT_EQ(Ladder().GetCanTakeBonusCount(), 4);

    const int coins = Coins();
    driver.Tap("Bonus2_1");
    driver.Wait(1);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_TRUE(Ladder().GetPack(1).IsTaken(2));
    // The chest is not bought: its bonus stays where it is.
    const int gold = Gold();
    driver.Tap("Bonus2_3");
    driver.Wait(1);
    EXPECT_FALSE(Ladder().GetPack(3).IsTaken(2));

    driver.Tap("Buy3");
    driver.WaitUntil([&] { return driver.Sees("Buttons/Buy"); }, 10);
    driver.Tap("Buttons/Buy");
    driver.WaitUntil([] { return NewbiesBonusesService::Instance()->GetPack(3).isPurchased; }, 20);
    driver.Wait(2);
    EXPECT_TRUE(LadderOpen()) << "the ladder shows what was bought";
    EXPECT_TRUE(driver.Sees("Pack3/Label"));
    driver.Tap("Bonus2_3");
    driver.Wait(1);
    EXPECT_EQ(Gold(), gold + 10);
    Shot("bought");
    driver.Resize({960, 540});
    driver.Wait(1);
    Shot("bought-side");

    driver.Relaunch(60);
    WaitForTheValley();
    EXPECT_TRUE(Ladder().GetPack(3).isPurchased);
    EXPECT_TRUE(Ladder().GetPack(3).IsTaken(2));
    EXPECT_TRUE(Ladder().GetPack(1).IsTaken(2));
    EXPECT_FALSE(Ladder().IsNewDialogToShow());
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

}  // namespace
}  // namespace quoffles
