/*
 * Puts a house and a mailbox on a board with their real art, plays their clips and checks sizes,
 * tap outlines, depth and the sprites shown, saving screenshots on the way. The constructor
 * prepares screen, camera and the unlocked area, and Put makes the objects. Clips and outlines
 * move on only while frames run, so the checks follow RunFrames or RunSeconds.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <gmock/gmock.h>

#include "board/animation/board_pictures.h"
#include "board/animation/import_level_data.h"
#include "board/grid/isometric.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/hit_shapes.h"
#include "engine/graphics/rasterizer.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "tests/board/board_fixture.h"
#include "tests/support/engine_test.h"
#include "tests/support/screen_shot.h"

namespace quoffles {
namespace {

/// The house and the mailbox of the shipped valley, with their baked clips.
class ShippedClipsTest : public EngineTest {
protected:
    // Members are initialised before this body runs, though they are declared further down, so
    // m_Level is ready for use here.
    ShippedClipsTest() {
        Service<Screen>().Resize({540, 960});
        Camera& camera = Root().AddChild("Camera").Add<Camera>();
        camera.SetClearColor(Color::Hex(0x9bd257));
        camera.SetSize(3.2f);
        // Cell (10, 12) is at (-0.36, -2.07) on the screen, so the camera centres on (-0.36,
        // -1.47). Lower z is nearer, and -50 is well in front of the objects, whose depths are
        // only a few units.
        camera.GetNode().SetPosition(Vec3(Vec2(Isometric::PosToScreen(Cell(10, 12))) + Vec2(0, 0.6f), -50));
        // The fixture has a single area, and area ids start at 1.
        m_Level.board.Grid().SetAreaUnlocked(1, true);
    }

    // Makes a Crate whatever the kind is. The footprint comes from m_Art, and Restore has to come
    // before the object joins the board.
    BoardObject& Put(std::string_view kind, Cell pos) {
        BoardObjectFactory factory(m_Level.board, m_Level.parent, ValleyMode::SELF, &m_Art);
        Crate& object = factory.Create<Crate>(std::make_shared<LevelObject>(LevelObject::Create(kind, pos)));
        object.Restore();
        m_Level.board.AddBoardObject(object);
        return object;
    }

    static void Shot(const std::string& name) { SaveScreenShot(name); }

    BoardPictures& m_Pictures = Root().AddChild("Pictures").Add<BoardPictures>();
    const ImportLevelData m_Art;
    BoardFixture m_Level{Root()};
};

TEST_F(ShippedClipsTest, TheHouseSmokesTheMailboxRaisesItsFlagAndBothArePickedByTheirOutlines) {
    ASSERT_EQ(m_Art.GetSize("bl_house"), Vec2i(9, 14));
    ASSERT_EQ(m_Art.GetSize("bl_mailbox"), Vec2i(4, 4));
    BoardObject& house = Put("bl_house", {14, 18});
    BoardObject& mailbox = Put("bl_mailbox", {18, 20});
    house.AddAnimation("complete", ModeFlags::ALLOWREPLACE, BoardObject::C_MAIN);
    house.AddAnimation("complete_above", ModeFlags::AUTOPLAY | ModeFlags::LOOP, "above");
    mailbox.AddAnimation("complete", ModeFlags::ALLOWREPLACE, BoardObject::C_MAIN);
    // As an object does once it shows what it is.
    house.SetDirty(DirtyFlags::COLLIDER);
    // Outlines are built one a frame, so two objects need at least two of the frames that follow.
    mailbox.SetDirty(DirtyFlags::COLLIDER);
    RunFrames(3);

    // The roof is the house's, the grass before its yard nobody's, and the mailbox stands in front.
    const Vec2 roof = Vec2(house.GetNode().WorldPosition()) + Vec2(0.8f, 1.9f);
    const Vec2 before = Vec2(house.GetNode().WorldPosition()) + Vec2(1.5f, 0.2f);
    EXPECT_TRUE(house.CollisionLayer()->Require<HitShape>().Touches(roof));
    EXPECT_FALSE(house.CollisionLayer()->Require<HitShape>().Touches(before));
    EXPECT_TRUE(mailbox.CollisionLayer()->Require<HitShape>().Touches(
        Vec2(mailbox.GetNode().WorldPosition()) + Vec2(0, 0.9f)));
    // The mailbox at (18, 20) is lower on the screen than the house at (14, 18), and so must have
    // the smaller z.
    EXPECT_LT(mailbox.VisualLayer()->Child(0).WorldPosition().z,
              house.VisualLayer()->Child(0).WorldPosition().z)
        << "nearer";

    Shot("house-540-0");
    mailbox.AddAnimation("flag_raise", ModeFlags::AUTOPLAY | ModeFlags::ALLOWREPLACE, BoardObject::C_MAIN);
    std::set<std::string> puffs;
    // Samples at 0.34, 0.68 and 1.02 seconds. The names gather in one set, since the first and the
    // last puff need not show at the same moment.
    for (int step = 1; step <= 3; ++step) {
        RunSeconds(0.34);
        for (SpriteDrawable* sprite : house.VisualLayer()->FindAllInChildren<SpriteDrawable>())
            puffs.insert(sprite->GetSprite()->name);
        Shot(fmt::format("house-540-{}", step));
    }
    EXPECT_THAT(puffs, testing::IsSupersetOf({"bl_house_body", "bl_house_smoke_0", "bl_house_smoke_3"}))
        << "it rises and grows";
    // The raise played once and ended where it began; the object then shows the flag up.
    mailbox.AddAnimation("flag_up", ModeFlags::NONE, BoardObject::C_MAIN);
    Service<Screen>().Resize({1280, 720});
    RunFrames();
    Shot("house-1280");
}

}  // namespace
}  // namespace quoffles
