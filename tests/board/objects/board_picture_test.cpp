#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "board/grid/depth_columns.h"
#include "board/grid/isometric.h"
#include "engine/assets/assets.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/rasterizer.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/screen.h"
#include "tests/board/board_fixture.h"
#include "tests/support/engine_test.h"
#include "tests/support/line_drawable.h"
#include "tests/support/screen_shot.h"

namespace quoffles {
namespace {

/// A few objects on the grid, drawn as the game draws them: one picture each, and a long hedge in columns.
class BoardPictureTest : public EngineTest {
protected:
    BoardPictureTest() {
        Service<Screen>().Resize({540, 960});
        Camera& camera = Root().AddChild("Camera").Add<Camera>();
        camera.SetClearColor(Color::Hex(0x9bd257));
        camera.SetSize(1.5f);
        camera.GetNode().SetPosition(Vec3(Vec2(Isometric::PosToScreen(Cell(5, 4))), -50));
        DrawGrid();
    }

    void DrawGrid() const {
        const Vec2 half = Isometric::kCellSize / 2.0f;
        for (int y = -2; y < 10; ++y) {
            for (int x = -2; x < 12; ++x) {
                Node& cell = Root().AddChild("Cell");
                cell.SetPosition(Vec3(Vec2(Isometric::PosToScreen(Cell(x, y))), 40));
                const std::array<Vec2, 4> diamond{Vec2(0, half.y), Vec2(half.x, 0), Vec2(0, -half.y),
                                                  Vec2(-half.x, 0)};
                LineDrawable& line = cell.Add<LineDrawable>();
                line.SetPoints(diamond);
                line.SetStroke({.width = 0.006f, .color = Color::Hex(0x7fb544), .closed = true});
            }
        }
    }

    /// The object's pictures, as the timeline would show them: at the middle of the footprint.
    BoardObject& Put(std::string_view kind, Cell pos, Vec2i size, std::string_view sprite) {
        BoardObject& object = m_Level.Make(kind, pos, size);
        Node& pictures = object.VisualLayer()->AddChild("Picture");
        const CellRect cells = object.Footprint();
        const Vec2 middle = Vec2(cells.min + cells.max + 1) / 2.0f;
        pictures.SetPosition(Isometric::Project(middle) - Isometric::Project(Vec2(pos) + 0.5f));
        const SpritePtr art = Service<Assets>().GetSprite(sprite);
        const Vec2i footprint = object.RealSize();
        // As wide as the footprint on the screen; the bush is stretched along the hedge.
        const float width = Isometric::kCellSize.x / 2 * float(footprint.x + footprint.y);
        const float across = width / art->Frame().Width();
        const Vec2 scale = footprint.x == footprint.y ? Vec2(across * 0.9f) : Vec2(across, 0.55f);
        m_Columns[&object] =
            DepthColumns::Show(pictures, art, footprint, DepthColumns::CountFor(footprint), scale);
        return object;
    }

    /// The depth of what is drawn over the object's cell on the screen.
    float DepthOver(const BoardObject& wall, const BoardObject& passer) {
        const float x = passer.GetNode().WorldPosition().x;
        for (SpriteDrawable* column : m_Columns[&wall]) {
            const Rect bounds = *column->WorldBounds();
            if (bounds.min.x <= x && x <= bounds.max.x) return column->GetNode().WorldPosition().z;
        }
        ADD_FAILURE() << "nothing of the wall stands over it";
        return 0;
    }

    static float Depth(const BoardObject& object) {
        return object.VisualLayer()->Child(0).Child(0).WorldPosition().z;
    }

    static void Shot(const std::string& name) {
        RunFrames();
        SaveScreenShot(name);
    }

    BoardFixture m_Level{Root()};
    std::map<const BoardObject*, std::vector<SpriteDrawable*>> m_Columns;
};

TEST_F(BoardPictureTest, APasserByIsHiddenByTheEndOfAHedgeThatIsBeforeIt) {
    const BoardObject& hedge = Put("dc_hedge", {7, 3}, {6, 1}, "bush");
    const BoardObject& behind = Put("dc_fir", {6, 2}, {1, 1}, "fir");
    const BoardObject& before = Put("dc_fir", {4, 5}, {1, 1}, "fir");
    const BoardObject& left = Put("dc_tree", {2, 4}, {1, 1}, "tree");
    Put("dc_tree", {9, 8}, {2, 2}, "tree");
    Put("dc_fir", {2, 1}, {1, 1}, "fir");
    ASSERT_EQ(m_Columns[&hedge].size(), 6u);

    // Nearer is less deep.
    EXPECT_GT(Depth(behind), DepthOver(hedge, behind));
    EXPECT_LT(Depth(before), DepthOver(hedge, before));
    EXPECT_LT(Depth(before), Depth(left)) << "lower on the screen";
    // In one piece, at the depth of its middle, the hedge would be drawn behind the fir behind it.
    EXPECT_LT(Depth(behind), hedge.VisualLayer()->Child(0).WorldPosition().z);
    Shot("hedge-540");
    Service<Screen>().Resize({1280, 720});
    Shot("hedge-1280");
}

}  // namespace
}  // namespace quoffles
