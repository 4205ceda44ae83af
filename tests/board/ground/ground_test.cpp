/*
 * Sets up ground components under the test root, lets the engine run frames, then reads back the
 * nodes, tile names and meshes they left. The grass switches between a detailed and a small tile
 * set, the mask keeps clouds moving beside it, and the land painter scatters pictures according to
 * area numbers. Changes are given some frames to take effect before they are checked, so a new
 * check should come after a RunFrames. The last test puts the whole valley together at two window
 * sizes and saves pictures of it.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "board/grid/isometric.h"
#include "board/ground/ground_memory_control.h"
#include "board/ground/land_painter.h"
#include "board/ground/valley_dressing.h"
#include "board/ground/visual_area_mask.h"
#include "core/level/shipped_level.h"
#include "engine/assets/assets.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_drawable.h"
#include "engine/graphics/rasterizer.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/screen.h"
#include "tests/support/engine_test.h"
#include "tests/support/screen_shot.h"

namespace quoffles {
namespace {

using testing::Each;
using testing::Eq;

class GroundTest : public EngineTest {
protected:
    // Copies the names out, so the list can still be compared after the ground has been repainted
    // with other tiles. The order of the tiles is kept.
    static std::vector<std::string> Names(const std::vector<SpritePtr>& tiles) {
        std::vector<std::string> names;
        names.reserve(tiles.size());
        for (const SpritePtr& tile : tiles) names.push_back(tile->name);
        return names;
    }

    /// Over the shipped house.
    static Vec2 Home() {
        // The first record with the id wins, and its cell is turned into a screen position.
        // Without a house the test is marked as failed but runs on, with the view around the
        // origin.
        for (const LevelObject& record : Service<ShippedLevel>().DefaultLevel().Data().objects) {
            if (record.id == "house") return Vec2(Isometric::PosToScreen(Vec2(record.pos)));
        }
        ADD_FAILURE() << "the valley has no house";
        return {};
    }

    // A frame is run first, so that a camera move or a resize made just before the call is in the
    // picture.
    static void Shot(const std::string& name) {
        RunFrames();
        SaveScreenShot(name);
    }
};

TEST_F(GroundTest, LowMemoryDropsToTheSmallTilesOnceAndTheQualityBringsTheDetailBack) {
    auto& ground = Root().AddChild("Grass").Add<GroundMemoryControl>();
    // The first list is the detailed set and the second the small one. At step 1 the 12 by 10 span
    // is expected to give 13 by 10 tiles, 130 in all.
    ground.Configure({"ground_grass_0", "ground_grass_1"}, {"ground_grass_low"},
                     {.step = 1, .offset = 0.5f, .startPosition = {0, 0}, .endPosition = {12, 10}});
    RunFrames(2);
    ASSERT_FALSE(ground.UseLowMode());
    ASSERT_EQ(ground.PaintedTiles().size(), 13u * 10u);
    const std::vector<std::string> detailed = Names(ground.PaintedTiles());
    // The set drops repeats and sorts, so this asks that both detailed tiles were used and no
    // other, wherever they fell.
    EXPECT_THAT(std::set(detailed.begin(), detailed.end()),
                testing::ElementsAre("ground_grass_0", "ground_grass_1"));
    // Waits two frames before counting, so that the count is of the blocks after a repaint and not
    // of those about to go.
    const auto blocks = [&] {
        RunFrames(2);
        return ground.GetNode().Children().size();
    };
    const std::size_t detailedBlocks = blocks();

    // The report goes through the engine and not to the component, so this also covers the way it
    // reaches the ground.
    Engine::Current().ReportLowMemory();
    RunFrames(2);
    EXPECT_TRUE(ground.UseLowMode());
    EXPECT_THAT(Names(ground.PaintedTiles()), Each(Eq("ground_grass_low")));
    const std::size_t smallBlocks = blocks();
    // A second report while already in low mode must change nothing. If it laid another set of
    // blocks over the first, the count would grow.
    Engine::Current().ReportLowMemory();
    EXPECT_EQ(blocks(), smallBlocks);

    // Level 7 leaves the small tiles in place and level 1 brings the detailed ones back, so not
    // every change of quality ends low mode.
    ground.QualityLevel(7);
    RunFrames(2);
    EXPECT_TRUE(ground.UseLowMode());
    ground.QualityLevel(1);
    RunFrames(2);
    EXPECT_FALSE(ground.UseLowMode());
    // The lists are compared in order, so the choice of tile for each place must be repeatable and
    // not drawn anew with each repaint.
    EXPECT_EQ(Names(ground.PaintedTiles()), detailed) << "the same tiles fall on the same quads";
    EXPECT_EQ(blocks(), detailedBlocks);
}

TEST_F(GroundTest, ASetThatFailsToLoadLeavesTheGroundAsItWas) {
    auto& ground = Root().AddChild("Grass").Add<GroundMemoryControl>();
    // The small set holds one tile that loads and one that does not. One bad name must be enough
    // to refuse the whole set, not just that tile.
    ground.Configure({"ground_grass_0"}, {"ground_grass_0", "no_such_tile"},
                     {.step = 1, .offset = 0, .startPosition = {0, 0}, .endPosition = {3, 3}});
    RunFrames(2);
    ground.QualityLevel(0);
    RunFrames(2);
    // Each also holds for an empty list, so the child count that follows is needed to show that
    // the ground was not left bare.
    EXPECT_THAT(Names(ground.PaintedTiles()), Each(Eq("ground_grass_0")));
    EXPECT_EQ(ground.GetNode().Children().size(), 1u);
}

TEST_F(GroundTest, TheMaskFramesTheBoardAndItsCloudsDriftBesideIt) {
    Node& edge = Root().AddChild("Edge");
    auto& mask = edge.AddChild("Mask").Add<VisualAreaMask>();
    // The mask makes the cloud nodes itself and hands each to this function, which decides what is
    // drawn on it.
    mask.Configure({}, {}, {1, 1}, {0, 1.6f, 0.75f},
                   [](Node& cloud) { cloud.Add<SpriteDrawable>(Service<Assets>().GetSprite("cloud")); });
    RunFrames();
    ASSERT_NE(mask.Frame(), nullptr);
    EXPECT_EQ(mask.Frame()->GetMesh().indices.size(), 144u);
    ASSERT_EQ(mask.Clouds().size(), 11u);
    // Eleven clouds and the mask's own node make twelve. Clouds hung under the mask would leave
    // only the mask here.
    EXPECT_EQ(edge.Children().size(), 12u) << "the clouds stand beside the mask";
    for (const VisualAreaMask::CloudData& cloud : mask.Clouds()) {
        const Vec3 rest = cloud.motion.baseOffset;
        const Vec3 at = cloud.tr->Position();
        // The resting point has three parts, and on screen its z is added to its y. The cloud may
        // stray from there by the circle's radius, with a little room for float rounding.
        EXPECT_LE(glm::length(Vec2(at) - Vec2(rest.x, rest.z + rest.y)), FrameGeometry::kCloudCircle + 1e-4f);
        EXPECT_GE(cloud.tr->Scale().x, FrameGeometry::kCloudSmallest);
        EXPECT_LE(cloud.tr->Scale().x, FrameGeometry::kCloudSmallest + FrameGeometry::kCloudSwell);
        EXPECT_GE(cloud.motion.stepAngle, 0.01f);
        EXPECT_LE(cloud.motion.stepAngle, 0.2f);
        EXPECT_GE(cloud.motion.timeScaleStep, 0.01f);
        EXPECT_LE(cloud.motion.timeScaleStep, 0.05f);
    }
    // Held by value, since the transform moves on while the three seconds run.
    const Vec3 before = mask.Clouds()[0].tr->Position();
    RunSeconds(3);
    EXPECT_NE(mask.Clouds()[0].tr->Position(), before);
}

/// How many pictures the land has scattered, over all its meshes.
std::size_t ScatteredQuads(const Node& land) {
    std::size_t quads = 0;
    for (Node* child : land.Children()) {
        if (child->Name() != "Scatter") continue;
        // A picture is a quad of four vertices, so a mesh with 400 vertices counts as 100
        // pictures. A child without a mesh adds nothing.
        if (const auto* mesh = child->Get<MeshDrawable>()) quads += mesh->GetMesh().vertices.size() / 4;
    }
    return quads;
}

TEST_F(GroundTest, ADressedAreaIsStrewnWithItsOwnThingsAndTheOthersKeepTheMeadowsFlowers) {
    // Twenty cells square: the left half is area 1, the right half area 2, which a dressing fills densely.
    const ValleyLand land = ValleyLand::Read("test.land.json", R"({
        "dressings": [{"areas": [2], "every": 1, "sprites": ["ground_rock"]}]})");
    constexpr int kSide = 20;
    // The unsigned twin of kSide, so that sizes and indexes are worked out without mixing signs.
    constexpr auto kCells = static_cast<std::size_t>(kSide);
    std::vector<std::uint8_t> areas(kCells * kCells);
    // Rows follow one another, with x running fastest: the cell at x 10, y 1 has index 30 and is
    // the first of area 2 in its row.
    for (std::size_t y = 0; y < kCells; ++y)
        for (std::size_t x = 0; x < kCells; ++x) areas[(y * kCells) + x] = x < kCells / 2 ? 1 : 2;

    // Both painters get the same land and the same range, so the areas alone account for a
    // difference between the two counts.
    Node& plain = Root().AddChild("Plain");
    plain.Add<LandPainter>(land, Vec2i(0), Vec2i(kSide));
    Node& dressed = Root().AddChild("Dressed");
    dressed.Add<LandPainter>(land, Vec2i(0), Vec2i(kSide)).SetAreas(areas);
    RunFrames(2);

    // Without the areas, no dressing is laid: one cell in so many gets a flower or a tuft.
    EXPECT_LT(ScatteredQuads(plain), static_cast<std::size_t>(kSide * kSide / 10));
    // With them, every cell of area 2 gets its stone, and area 1 keeps its sparse meadow.
    EXPECT_GE(ScatteredQuads(dressed), static_cast<std::size_t>(kSide * kSide / 2));
    // Half of the 400 cells get a stone, which makes 200, and the meadow may add fewer than 40. A
    // count of 240 or more would mean that the dressing had spilled into area 1.
    EXPECT_LT(ScatteredQuads(dressed), static_cast<std::size_t>(kSide * kSide / 2 + kSide * kSide / 10));
    // The area list must match the painted range. Two entries for 400 cells are refused with an
    // exception instead of being read past their end.
    EXPECT_THROW(Root().AddChild("Short").Add<LandPainter>(land, Vec2i(0), Vec2i(kSide)).SetAreas({1, 2}),
                 std::invalid_argument);
}

/// The valley as the game dresses it, with a few things standing on it.
TEST_F(GroundTest, TheValleyIsDressedAroundItsHome) {
    Service<Screen>().Resize({1280, 720});
    Node& dressing = Root().AddChild("Ground");
    DressValley(dressing);
    Camera& camera = Root().AddChild("Camera").Add<Camera>();
    camera.SetClearColor(Color::Hex(0x9bd257));
    camera.SetSize(3.5f);
    camera.GetNode().SetPosition(Vec3(Home() + Vec2(0, -0.6f), -50));
    // The places are grid cells around the house, turned into screen positions below. Sprite names
    // repeat, so the nodes made from them are not unique by name.
    const struct {
        const char* sprite;
        Vec2 cell;
    } standing[] = {{"fir", {96, 80}},  {"tree", {112, 104}}, {"bush", {104, 102}}, {"fir", {82, 88}},
                    {"fir", {120, 84}}, {"bush", {96, 110}},  {"tree", {76, 104}}};
    for (const auto& [sprite, cell] : standing) {
        Node& thing = Root().AddChild(sprite);
        thing.SetPosition(Isometric::PosToScreen(cell));
        thing.Add<SpriteDrawable>(Service<Assets>().GetSprite(sprite));
    }
    RunFrames(3);

    const auto* land = dressing.Find("Land")->Get<LandPainter>();
    ASSERT_NE(land, nullptr);
    EXPECT_GT(dressing.Find("Grass")->Children().size(), 1u);
    // Measured against the lakes in the land data, so the check needs no new number when a lake is
    // added there.
    EXPECT_GT(dressing.Find("Land")->Children().size(), land->Land().lakes.size());
    Shot("home-1280");
    // The camera stays as it was, so the two pictures differ only by the shape of the window.
    Service<Screen>().Resize({540, 960});
    Shot("home-540");

    // The snowy corner at the top, framed and under clouds.
    camera.SetSize(9);
    camera.GetNode().SetPosition(Vec3(Vec2(Isometric::Project({-20, -30})), -50));
    RunSeconds(2);
    Shot("corner-540");
    Service<Screen>().Resize({1280, 720});
    Shot("corner-1280");
}

}  // namespace
}  // namespace quoffles
