// The own valley in the real game: it is built from the shipped one, and what the player changes on its
// board comes back after a relaunch.

#include "board/level/default_level_manager.h"
#include "board/objects/board_object_factory.h"
#include "tests/play/boot_test.h"

namespace quoffles {
namespace {

// The least that a board object needs to be moved and selected here, so the test can drive a move
// without the game's own building class.
class Building final : public BoardObject {
    bool CanMove() const override { return true; }
    bool CanSelect() const override { return true; }
    std::string Group() const override { return "building"; }
};

using OwnValleyTest = BootTest;

Cell PositionOf(std::string_view id) {
    for (const LevelObjectPtr& record :
         DefaultLevelManager::Instance()->GetOwnLevel().Board().LevelObjects()) {
        if (record->id == id) return record->pos;
    }
    // ADD_FAILURE lets the test run on, and unlike ASSERT_* it may stand in a function that
    // returns a value; the caller then gets a default cell.
    ADD_FAILURE() << "no " << id;
    return {};
}

TEST_F(OwnValleyTest, AMovedHouseIsWhereItWasPutAfterARelaunch) {
    Driver& driver = Boot();
    Board& board = DefaultLevelManager::Instance()->GetOwnLevel().Board();
    // Both cells are copied before the move, since the records they come from may change with it.
    const Cell shipped = PositionOf("house");
    const Cell mailbox = PositionOf("mailbox");

    Node& parent = Service<Scenes>().Active().AddChild("Objects");
    BoardObjectFactory factory(board, parent, ValleyMode::SELF);
    for (const LevelObjectPtr& record : board.LevelObjects()) {
        if (record->id != "house") continue;
        Building& house = factory.Create<Building>(record);
        house.Restore();
        board.AddBoardObject(house);
        house.SetPosition(shipped + Cell(2, 1));
        break;
    }
    driver.RunFrames(2);

    driver.Relaunch(5);
    WaitForTheValley();
    // PositionOf asks for the level anew. `board` and `house` belong to the run before the
    // relaunch and must not be used here.
    EXPECT_EQ(PositionOf("house"), shipped + Cell(2, 1));
    EXPECT_EQ(PositionOf("mailbox"), mailbox);
}

}  // namespace
}  // namespace quoffles
