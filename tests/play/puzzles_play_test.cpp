// The puzzles in the running game: a puzzle met on the HUD, its free pieces taken and a paid one bought on
// the test store's sheet, kept over a restart, and its dialog closed once its time is over.

#include "economy/drops/drop_icon.h"
#include "features/puzzles/puzzle_dialog.h"
#include "features/puzzles/puzzles_service.h"
#include "tests/play/saved_data_play.h"

namespace quoffles {
namespace {

class PuzzlesPlayTest : public SavedDataPlayTest {
protected:
    static PuzzlesService& Puzzles() { return *PuzzlesService::Instance(); }
    static int Opened() { return Puzzles().ActivePuzzles().at(0).completedSlots; }
    static std::size_t FlyingIcons() {
        std::size_t flying = 0;
        for (const Node* root : Service<Scenes>().Roots())
            flying += root->FindAllInChildren<DropIcon>().size();
        return flying;
    }
};

TEST_F(PuzzlesPlayTest, APuzzleOnTheHudGivesItsPiecesInTurnSellsItsPaidOnesAndEndsWithItsPicture) {
    Driver& driver = Boot();
    CloseLevelUp();
    Puzzles().StartPuzzle("pz_out_of_energy");
    driver.Wait(1);
    Shot("hud");
    driver.Tap("Puzzles");
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<PuzzleDialog>(); });
    driver.Wait(1);
    Shot("dialog");
    EXPECT_TRUE(Puzzles().ActivePuzzles()[0].wasDialogShown);

    // A locked card opens nothing; the current one opens and the next becomes current.
    EXPECT_FALSE(driver.Sees("Buy")) << "the paid card is still locked";
    driver.Tap("Take");
    driver.Wait(0.1);
    EXPECT_GT(FlyingIcons(), 0) << "the card's rewards fly to the counters";
    driver.Wait(0.4);
    EXPECT_EQ(Opened(), 1);
    driver.Tap("Take");
    driver.Wait(0.5);
    EXPECT_EQ(Opened(), 2);
    Shot("two-open");

    driver.Tap("Buy");
    driver.WaitUntil([&] { return driver.Sees("Buttons/Buy"); });
    driver.Tap("Buttons/Buy");
    driver.WaitUntil([] { return Opened() == 3; });
    driver.Wait(1);
    Shot("bought");
    EXPECT_TRUE(driver.Sees("Take"));
    driver.Resize({960, 540});
    driver.Wait(1);
    Shot("side");
    driver.Resize({540, 960});

    // The last three pieces, and then the whole picture, which stays once the puzzle is done.
    for (int i = 0; i < 2; ++i) {
        driver.Tap("Take");
        driver.Wait(0.5);
    }
    EXPECT_EQ(Opened(), 5);
    driver.Tap("Buy");
    driver.WaitUntil([&] { return driver.Sees("Buttons/Buy"); });
    driver.Tap("Buttons/Buy");
    const auto dialog = DialogManager::GetDialog<PuzzleDialog>();
    driver.WaitUntil([&] { return dialog->ShowsPicture(); });
    driver.Wait(1.5);
    Shot("picture");
    EXPECT_TRUE(dialog->IsOpen()) << "a completed puzzle stays on screen";
    ASSERT_EQ(Puzzles().CompletedPuzzles().size(), 1u);

    driver.Relaunch(60);
    WaitForTheValley();
    EXPECT_EQ(Puzzles().CompletedPuzzles().size(), 1u);
    EXPECT_TRUE(Puzzles().ActivePuzzles().empty());
    EXPECT_FALSE(driver.Sees("Puzzles"));
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
    ExpectNoUnloggedGold();
}

TEST_F(PuzzlesPlayTest, ANewPuzzleOpensAtTheNextStartAndItsDialogClosesWhenItsTimeIsOver) {
    Driver& driver = Boot();
    CloseLevelUp();
    Puzzles().StartPuzzle("pz_orchard");
    driver.Relaunch(60);
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<PuzzleDialog>(); });
    EXPECT_EQ(DialogManager::GetDialog<PuzzleDialog>()->ShowReason(), kPuzzleNewReason);
    driver.Skip(259200);
    driver.WaitUntil([] { return !DialogManager::IsDialogOpen<PuzzleDialog>(); });
    EXPECT_TRUE(Puzzles().ActivePuzzles().empty());
    EXPECT_FALSE(driver.Sees("Puzzles"));
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

}  // namespace
}  // namespace quoffles
