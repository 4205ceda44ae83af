/*
 * Puts every decoration of the shipped table on a board, unflipped and flipped, and every tile
 * beside them, then checks that each has a main clip and can be picked at its own position. The
 * kinds are read from the tables, so a new row is tested without a change here, but it needs clips
 * to pass. Screenshots are saved at a tall and a wide size.
 */
#include <gmock/gmock.h>

#include "board/animation/board_pictures.h"
#include "board/animation/import_level_data.h"
#include "board/grid/isometric.h"
#include "core/data/data_registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/hit_shapes.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "objects/decor/decor_kinds.h"
#include "objects/decor/decor_object.h"
#include "tests/board/board_fixture.h"
#include "tests/support/engine_test.h"
#include "tests/support/screen_shot.h"

namespace quoffles {
namespace {

/// The shipped decorations and tiles with their baked clips, each on both sides.
class ShippedDecorTest : public EngineTest {
protected:
    ShippedDecorTest() {
        Service<Screen>().Resize({540, 960});
        Camera& camera = Root().AddChild("Camera").Add<Camera>();
        camera.SetClearColor(Color::Hex(0x9bd257));
        camera.SetSize(2.4f);
        camera.GetNode().SetPosition(Vec3(Vec2(Isometric::PosToScreen(Cell(10, 8))), -50));
        m_Level.board.Grid().SetAreaUnlocked(1, true);
        RegisterDecorKinds(m_Kinds);
    }

    BoardObject& Put(std::string_view kind, Cell pos, bool flipped) {
        BoardObjectFactory factory(m_Level.board, m_Level.parent, ValleyMode::SELF, &m_Art);
        BoardObject& object =
            *m_Kinds.Create(factory, std::make_shared<LevelObject>(LevelObject::Create(kind, pos)));
        object.Restore();
        // The side is set after restoring and before the object joins the board, so it is added
        // with the side it will show.
        object.SetFlipped(flipped);
        m_Level.board.AddBoardObject(object);
        return object;
    }

    BoardPictures& m_Pictures = Root().AddChild("Pictures").Add<BoardPictures>();
    const ImportLevelData m_Art;
    BoardObjectKinds m_Kinds;
    BoardFixture m_Level{Root()};
};

TEST_F(ShippedDecorTest, EveryDecorationAndTileShowsItselfOnBothSidesAndIsPickedByItsPicture) {
    std::vector<BoardObject*> placed;
    // A row of decorations, the flipped ones in front, and the tiles in front of them.
    int column = 0;
    for (const Data::DecorItem& decor : DataRegistry::Decors().Items()) {
        for (const bool flipped : {false, true}) {
            // Each column moves 3 cells up in x and 3 down in y, and flipping adds 3 to y: the
            // first pair stands at (5, 7) and (5, 10), the second at (8, 4) and (8, 7).
            placed.push_back(&Put(decor.kind, {5 + 3 * column, 7 + 3 * flipped - 3 * column}, flipped));
        }
        ++column;
    }
    int row = 0;
    for (const Data::TileItem& tile : DataRegistry::Tiles().Items()) {
        // Four copies side by side, from x 11 to 14, with a row of its own for each kind.
        for (int x = 0; x < 4; ++x) placed.push_back(&Put(tile.kind, {11 + x, 12 + row}, false));
        ++row;
    }
    // One outline is traced a frame.
    RunFrames(static_cast<int>(placed.size()) + 2);
    for (BoardObject* object : placed) {
        SCOPED_TRACE(object->Kind().ToString());
        EXPECT_NE(object->MainAnimation(), nullptr);
        ASSERT_NE(object->CollisionLayer(), nullptr);
        const HitShape* shape = object->CollisionLayer()->Get<HitShape>();
        // The asserts stop the test at a missing layer or shape, before the next line would read
        // through a null pointer.
        ASSERT_NE(shape, nullptr);
        EXPECT_TRUE(shape->Touches(Vec2(object->GetNode().WorldPosition())));
    }
    SaveScreenShot("decor-540");
    Service<Screen>().Resize({1280, 720});
    RunFrames();
    SaveScreenShot("decor-1280");
}

}  // namespace
}  // namespace quoffles
