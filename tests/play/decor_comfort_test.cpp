// The decorations and tiles of the own valley add up to the player's comfort, and what leaves the board takes
// its comfort with it, which floats up where the player sees it.

#include <fmt/format.h>

#include "board/grid/board.h"
#include "economy/player/player.h"
#include "objects/decor/decor_object.h"
#include "objects/decor/tile.h"
#include "play/level/import_level.h"
#include "tests/driver/object_taps.h"
#include "tests/play/boot_test.h"

namespace quoffles {
namespace {

using DecorComfortTest = BootTest;

TEST_F(DecorComfortTest, TheComfortOfTheValleyIsWhatItsDecorationsAndTilesAddUpTo) {
    Driver& driver = Boot();
    Board& board = *ImportLevel::Instance()->GetLoadedBoard();
    int shipped = 0;
    for (const BoardObject& object : board.GetBoardObjects()) {
        if (const auto* decor = dynamic_cast<const DecorObject*>(&object)) shipped += decor->Comfort();
        if (const auto* tile = dynamic_cast<const Tile*>(&object)) shipped += tile->Comfort();
    }
    ASSERT_GT(shipped, 0);
    EXPECT_EQ(Player::Instance()->Comfort().Value(), shipped);

    BoardObject& bench = FindTappableObject("dc_bench");
    const int benchComfort = dynamic_cast<DecorObject&>(bench).Comfort();
    board.RemoveBoardObject(bench);
    bench.GetNode().Destroy();
    driver.RunFrames(2);
    EXPECT_EQ(Player::Instance()->Comfort().Value(), shipped - benchComfort);
    EXPECT_TRUE(driver.Sees(fmt::format("-{}", benchComfort)))
        << "what leaves the valley floats its comfort up";
    Player::Instance()->RecalculateComfort();
    EXPECT_EQ(Player::Instance()->Comfort().Value(), shipped - benchComfort) << "counted anew, the same";

    driver.Relaunch();
    WaitForTheValley();
    EXPECT_EQ(Player::Instance()->Comfort().Value(), shipped - benchComfort) << "the bench stays gone";
}

}  // namespace
}  // namespace quoffles
