#include "board/grid/isometric.h"
#include "board/objects/board_object_factory.h"
#include "play/camera/area_manager.h"
#include "play/placement/object_grid.h"
#include "tests/board/board_fixture.h"
#include "tests/play/boot_test.h"

namespace quoffles {
namespace {

using ObjectGridPlayTest = BootTest;

TEST_F(ObjectGridPlayTest, TheMarkersLieOnTheValleyUnderAMovedObject) {
    options.launch.size = {540, 960};
    Boot();
    AreaManager& view = *AreaManager::Instance();
    Board& board = *view.GetBoard();
    Node& scene = *view.GetNode().Parent();
    const ImportLevelData art({{std::string("dc_crate"), {.animations = nullptr, .size = Vec2i(2, 2)}}});
    BoardObjectFactory factory(board, scene, ValleyMode::SELF, &art);
    // Room for both crates side by side, away from the valley's own objects.
    Cell room;
    ASSERT_TRUE(view.GetFreePlace(Isometric::ScreenToPos(Vec2(view.PointPosition())), {5, 2}, room, 20));
    const Cell home = room - Cell(3, 0);
    // The level's loader opens the areas that the player has opened; the first is open from the start.
    board.Grid().SetAreaUnlocked(board.Grid().GetAreaID(home), true, false);
    Crate& standing =
        factory.Create<Crate>(std::make_shared<LevelObject>(LevelObject::Create("dc_crate", home)));
    standing.Restore();
    board.AddBoardObject(standing);
    Crate& moved = factory.Create<Crate>(
        std::make_shared<LevelObject>(LevelObject::Create("dc_crate", home + Cell(3, 0))));
    moved.Restore();

    ObjectGrid& grid = ObjectGrid::AddTo(moved.GetNode());
    grid.GetNode().SetActive(true);
    grid.SetBoardObject(&moved);
    GetDriver().RunFrames();
    EXPECT_TRUE(grid.IsReady());
    Shot("free");
    moved.GetNode().SetWorldPosition(Isometric::PosToScreen(Vec2(home + Cell(1, 0))));
    GetDriver().RunFrames();
    EXPECT_TRUE(grid.HasCollisions());
    Shot("taken");
}

}  // namespace
}  // namespace quoffles
