/*
 * Draws the garden at two screen sizes and checks by sprite name that beds, a tree and a flowerbed
 * show their state, and by hit shape that a point on the picture picks the object. Each object is
 * restored from a saved record through Make, so its look needs no play to reach. Sprites reads the
 * visual layer and Touches the collision layer, whose outlines are traced over the frames that
 * follow. The test then harvests one bed and changes the flowerbed, to see that old clips leave
 * and new ones keep their layer.
 */
#include <set>

#include <gmock/gmock.h>

#include "board/animation/board_pictures.h"
#include "board/grid/isometric.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/hit_shapes.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/screen.h"
#include "objects/crops/flowerbed.h"
#include "objects/crops/fruit_tree.h"
#include "objects/crops/seedbed.h"
#include "tests/objects/crops/garden_fixture.h"
#include "tests/support/screen_shot.h"

namespace quoffles {
namespace {

/// The shipped garden with its baked clips, in a row of every look.
class GardenLookTest : public GardenTest {
protected:
    GardenLookTest() {
        Service<Screen>().Resize({540, 960});
        Camera& camera = Root().AddChild("Camera").Add<Camera>();
        camera.SetClearColor(Color::Hex(0x9bd257));
        camera.SetSize(3.2f);
        camera.GetNode().SetPosition(Vec3(Vec2(Isometric::PosToScreen(Cell(12, 12))), -50));
        m_Level.board.Grid().SetAreaUnlocked(1, true);
    }

    /// The names of the sprites that it shows.
    static std::set<std::string> Sprites(const BoardObject& object) {
        // A set drops repeats and order, so a sprite drawn several times counts once and the
        // checks don't depend on the order of the children.
        std::set<std::string> names;
        for (SpriteDrawable* sprite : object.VisualLayer()->FindAllInChildren<SpriteDrawable>())
            names.insert(sprite->GetSprite()->name);
        return names;
    }

    // The offset is in world units from the object's node, so the same offset works wherever the
    // object stands on the board.
    static bool Touches(const BoardObject& object, Vec2 offset) {
        return object.CollisionLayer()->Require<HitShape>().Touches(Vec2(object.GetNode().WorldPosition()) +
                                                                    offset);
    }

    BoardPictures& m_Pictures = Root().AddChild("Pictures").Add<BoardPictures>();
};

TEST_F(GardenLookTest, EachShowsItsStateAndIsPickedByIt) {
    Start();
    // The start lies 40 s back, so the tomato is restored partway through its growth and must show
    // its second step, not its first or its ripe one.
    const std::string growth =
        fmt::format(R"({{"state": "growth", "plant": "pl_tomato", "plantServerTime": {}}})", Now() - 40);
    Seedbed& ripe = Make<Seedbed>("sb_seedbed", R"({"state": "ready_for_harvest", "plant": "pl_carrot"})",
                                  ValleyMode::SELF, {8, 8});
    Seedbed& growing = Make<Seedbed>("sb_seedbed", growth, ValleyMode::SELF, {12, 8});
    Seedbed& weedy = Make<Seedbed>("sb_seedbed", R"({"state": "weeds"})", ValleyMode::SELF, {8, 12});
    Make<Seedbed>("sb_seedbed", R"({"state": "ready_for_harvest", "plant": "pl_pumpkin"})", ValleyMode::SELF,
                  {16, 8});
    Make<Seedbed>("sb_seedbed", R"({"state": "ready_for_harvest", "plant": "pl_strawberry"})",
                  ValleyMode::SELF, {16, 12});
    Seedbed& empty = Make<Seedbed>("sb_seedbed", std::nullopt, ValleyMode::SELF, {12, 12});
    FruitTree& tree = Make<FruitTree>("te_apple", R"({"state": "ready"})", ValleyMode::SELF, {10, 17});
    Flowerbed& tulips = Make<Flowerbed>("fl_tulips", R"({"iteration": 7})", ValleyMode::SELF, {15, 17});
    // Eight objects were made above, so twelve frames trace all the outlines with four to spare
    // before Touches is asked.
    RunFrames(12);  // An outline a frame.

    EXPECT_THAT(Sprites(ripe), testing::IsSupersetOf({"seedbed_soil", "crop_carrot_3"}));
    EXPECT_THAT(Sprites(growing), testing::Contains("crop_tomato_2")) << "past half of its minute";
    EXPECT_TRUE(Sprites(weedy).contains("seedbed_weeds_3") || Sprites(weedy).contains("seedbed_weeds_4"));
    EXPECT_EQ(Sprites(empty), (std::set<std::string>{"seedbed_soil"}));
    EXPECT_THAT(Sprites(tree),
                testing::IsSupersetOf({"apple_tree_ripe", "apple_tree_ground", "apple_tree_shadow"}));
    EXPECT_THAT(Sprites(tulips), testing::IsSupersetOf({"flowerbed_7", "flowerbed_rim"}));
    EXPECT_TRUE(Touches(ripe, Vec2(0, 0.3f))) << "the middle of the bed";
    EXPECT_TRUE(Touches(tree, Vec2(0, 1.0f))) << "the crown";
    SaveScreenShot("garden-540");

    // A harvested bed gives its crop's clips back, and weeds take the soil.
    for (int tap = 0; tap < 3; ++tap) TapAndWork(ripe, m_Gardener);
    tulips.SetIteration(3);
    RunFrames(2);
    // Equality is stricter than the superset check made before the harvest: a leftover
    // crop_carrot_3 would fail here.
    EXPECT_EQ(Sprites(ripe), (std::set<std::string>{"seedbed_soil"}));
    EXPECT_FALSE(ripe.HasAnimation("step3"));
    EXPECT_THAT(Sprites(tulips), testing::Contains("flowerbed_3"));
    const auto& timeline = tulips.VisualLayer()->Require<VOAnimationTimeline>();
    // SetIteration replaced the main clip after the shadow was already in place, so the order of
    // the layers has to survive the swap.
    EXPECT_GT(timeline.GetItem(BoardObject::C_MAIN)->layer, timeline.GetItem(BoardObject::C_SHADOW)->layer)
        << "the new weeds lie over the bed, not under it";
    Service<Screen>().Resize({1280, 720});
    RunFrames();
    SaveScreenShot("garden-1280");
}

}  // namespace
}  // namespace quoffles
