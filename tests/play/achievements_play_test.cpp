/*
 * Plays the real game through a driver: gets a hat out of a gift box, takes the prize of its
 * achievement and puts the hat on again. The game is relaunched twice, once before the prize is
 * taken and once after, so both states must survive in the save. The lambdas ask for the current
 * instances at every call, so they still work after a relaunch.
 */
#include "board/path/walk_ports.h"
#include "economy/player/player.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/hedgehog/hedgehog_clothes.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/achievements_dialog.h"
#include "tests/driver/object_taps.h"
#include "tests/play/boot_test.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/indicators.h"

namespace quoffles {
namespace {

class AchievementsPlayTest : public BootTest {};

// Answers false while no board is loaded, so it can be asked at any moment.
bool OnTheBoard(std::string_view kind) {
    Board* board = Port<LoadedBoard>::Get() ? Port<LoadedBoard>::Get()->GetLoadedBoard() : nullptr;
    return board && !std::ranges::empty(board->GetBoardObjects(kind));
}

TEST_F(AchievementsPlayTest, TheHatFromTheFirstGiftIsAnAchievementWhosePrizeIsTakenOnceAcrossAQuit) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    const auto achieved = [] { return AchievementManager::Instance()->IsAchieved("clGetCommonHat"); };
    // The gift box by the start holds the hat, which the hedgehog picks up once it is out.
    for (int tap = 0; tap < 8 && !OnTheBoard("ct_common_hat") && !achieved(); ++tap) {
        TapObject(driver, "gb_gift_box");
        driver.WaitUntil([] { return !Hedgehog::Instance()->IsInAction(); }, 30);
    }
    // The hedgehog may have picked the hat up already, and then there is nothing left to tap.
    if (!achieved()) {
        TapObject(driver, "ct_common_hat");
        driver.WaitUntil(achieved, 30);
    }
    // Counts an achievement that is reached but whose prize is not yet taken; taking it brings
    // this to 0.
    EXPECT_EQ(AchievementManager::Instance()->openAchievementsCount(), 1);
    driver.Relaunch();
    WaitForTheValley();
    ASSERT_TRUE(achieved()) << "the achievement was saved";

    // He has taken the hat off again: its card offers to put it back on once its prize is taken.
    const auto wornHat = [] { return Hedgehog::Instance()->GetClothes(Data::ClothesType::Hat); };
    ASSERT_EQ(wornHat(), "ct_common_hat") << "he put it on as he picked it up";
    Hedgehog::Instance()->Clothes().ClearClothes();

    driver.Tap("Achievements");
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<AchievementsDialog>(); });
    driver.Wait(1);
    // Read just before the prize is taken, so the checks depend only on the 20 coins added.
    const int coins = Player::Instance()->Coins().Value();
    driver.Tap("Take");
    driver.Wait(1);
    EXPECT_EQ(Player::Instance()->Coins().Value(), coins + 20);
    EXPECT_FALSE(driver.Sees("Take"));
    EXPECT_EQ(AchievementManager::Instance()->openAchievementsCount(), 0);
    ASSERT_TRUE(driver.Sees("Put on")) << "done, and not worn";
    driver.Tap("Put on");
    driver.Wait(0.5);
    EXPECT_EQ(wornHat(), "ct_common_hat");
    EXPECT_FALSE(driver.Sees("Put on")) << "the check is back";
    driver.Back();
    driver.Wait(1.5);

    driver.Relaunch();
    WaitForTheValley();
    EXPECT_EQ(Player::Instance()->Coins().Value(), coins + 20) << "paid once";
    EXPECT_TRUE(AchievementManager::Instance()->Find("clGetCommonHat")->isFinished);
    EXPECT_EQ(AchievementManager::Instance()->openAchievementsCount(), 0);
    EXPECT_EQ(wornHat(), "ct_common_hat") << "he still wears it";
}

}  // namespace
}  // namespace quoffles
