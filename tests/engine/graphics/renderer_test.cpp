/*
 * Compares rendered frames, as rows of letters, with the expected picture. Watch makes a world
 * unit one pixel, Put sets the lower left corner of a sprite on a position, and NextFrame runs a
 * frame and rasterizes the renderer's draw list. Sprites of different widths overlap, so that a
 * single row reveals the drawing order. Smaller z is nearer.
 */
#include "engine/graphics/draw_group.h"
#include "tests/engine/graphics/drawing_test.h"
#include "tests/support/line_drawable.h"

namespace quoffles {
namespace {

class RendererTest : public DrawingTest {};

TEST_F(RendererTest, TheCameraConvertsBetweenWorldAndScreen) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& camera = Watch({400, 200});
    camera.GetNode().SetPosition(Vec3(10, 20, -25));
    camera.SetSize(2);
    // Half the height is 2 and the screen is twice as wide as high, so the view reaches 4 by 2
    // units around (10, 20). 200 pixels for 4 units make 50 per unit: (11 - 6) * 50 = 250 and (21
    // - 18) * 50 = 150.
    EXPECT_EQ(camera.VisibleRect(), (Rect{{6, 18}, {14, 22}}));
    EXPECT_EQ(camera.WorldToScreen({11, 21}), Vec2(250, 150));
    EXPECT_EQ(camera.ScreenToWorld({250, 150}), Vec2(11, 21));
    for (const float size : {0.0f, -1.0f, NAN, INFINITY})
        EXPECT_THROW(camera.SetSize(size), std::invalid_argument);

    Camera& later = Watch({400, 200});
    Watch({400, 200}).SetMain(false);
    EXPECT_EQ(Camera::Main(), &later);
    later.GetNode().DestroyNow();
    EXPECT_EQ(Camera::Main(), &camera);
}

TEST_F(RendererTest, CamerasPaintTheirLayersInOrderBelowTheOverlays) {
    constexpr Layer kFront{31};
    Camera& front = Watch({4, 1});
    front.SetOrder(1);
    front.SetLayers(kFront);
    Camera& back = Watch({4, 1});
    back.SetClearColor(kBlue);
    back.SetLayers(~LayerMask(kFront));
    Put({"RR"}, {0, 0, 5}).SetLayer(kFront);
    Put({"GGG"});
    Service<Renderer>().evDrawOverlay.Connect(
        *this, [](DrawList& list) { list.AddRect({{0, 0}, {1, 1}}, kYellow); });
    // The front camera has no clear colour yet and leaves the back camera's green and blue
    // standing. Once it gets one, it paints white over them.
    EXPECT_EQ(NextFrame(), Rows{"YRGB"});

    front.SetClearColor(Color::White());
    EXPECT_EQ(NextFrame(), Rows{"YRWW"});
}

TEST_F(RendererTest, SortsByLayerThenOrderThenDepthThenAge) {
    Watch({5, 1});
    Put({"R"}, {0, 0, 9}).SetSortLayer(1);
    Put({"GG"}, {0, 0, 8}).SetSortOrder(5);
    Put({"BBB"}, {0, 0, -1});
    SpriteDrawable& older = Put({"WWWWW"});
    Put({"YYYY"});
    // R wins by layer and G by order, though both lie farthest back; B wins by depth, and Y by
    // being newer than W.
    EXPECT_EQ(NextFrame(), Rows{"RGBYW"});

    older.GetNode().SetActive(false);
    EXPECT_EQ(NextFrame(), Rows{"RGBY."});
    older.GetNode().SetActive(true);
    EXPECT_EQ(NextFrame(), Rows{"RGBYW"});
}

TEST_F(RendererTest, CullingFollowsParentsSpritesAndFlips) {
    Watch({2, 1});
    Node& parent = Root().AddChild("Parent");
    SpriteDrawable& sprite = Put({"R"}, {-3, 0, 0}, parent);
    EXPECT_EQ(NextFrame(), Rows{".."});
    sprite.SetSprite(SpriteOf({"RRRG"}));
    EXPECT_EQ(NextFrame(), Rows{"G."});
    parent.SetPosition(Vec2(7, 0));
    EXPECT_EQ(NextFrame(), Rows{".."});
    // The flip turns around the pivot at x 4, so the sprite reaches from 4 back to 0, with G at
    // the far end.
    sprite.SetFlip(true);
    EXPECT_EQ(NextFrame(), Rows{"GR"});
}

TEST_F(RendererTest, TheLastFrameOutlivesWhatItShows) {
    Watch({1, 1});
    Put({"R"}).GetNode().Destroy();
    EXPECT_EQ(NextFrame(), Rows{"R"});
    EXPECT_EQ(NextFrame(), Rows{"."});
}

TEST_F(RendererTest, AFailingDrawableSpoilsNeitherTheOthersNorTheirClip) {
    struct Broken : Drawable {
        void Draw(DrawList& list, const DrawView&) override {
            // The exception unwinds through this scope, which restores the clip; an empty clip
            // left behind would swallow the red sprite.
            const DrawList::ClipScope clip(list, {});
            throw std::runtime_error("broken");
        }
    };
    Watch({1, 1});
    Root().AddChild("Broken").Add<Broken>();
    Put({"R"});
    EXPECT_EQ(NextFrame(), Rows{"R"});
    EXPECT_THAT(TakeLog(LogType::Exception), testing::SizeIs(1));
}

TEST_F(RendererTest, NothingComesBetweenTheMembersOfAGroup) {
    Watch({4, 1});
    Node& puppet = Root().AddChild("Puppet");
    Put({"R"}, {0, 0, -5}, puppet);
    SpriteDrawable& body = Put({"WWW"}, {0, 0, 5}, puppet);
    Put({"BBBB"}, {0, 0, 1});
    EXPECT_EQ(NextFrame(), Rows{"RBBB"});

    auto& group = puppet.Add<DrawGroup>();
    group.SetTint(kYellow);
    // As a group they take one place, at the puppet's depth 0, in front of B. Yellow times white
    // is yellow, and yellow times red stays red.
    EXPECT_EQ(NextFrame(), Rows{"RYYB"});

    body.GetNode().SetParent(Root());
    EXPECT_EQ(NextFrame(), Rows{"RBBB"});
    body.GetNode().SetParent(puppet);
    puppet.SetActive(false);
    EXPECT_EQ(NextFrame(), Rows{"BBBB"});
    puppet.SetActive(true);
    EXPECT_EQ(NextFrame(), Rows{"RYYB"});

    group.DestroyNow();
    RunFrames();
    EXPECT_EQ(NextFrame(), Rows{"RBBB"});
}

TEST_F(RendererTest, StripsOfOneSpriteSortApartAndJoinUp) {
    Watch({4, 2});
    const Rows wall{"RGBY", "YBGR"};
    Put(wall, {0, 0, 1}).SetStrip(0, 0.5f);
    Put(wall, {0, 0, -1}).SetStrip(0.5f, 1);
    Put({"WWWW"});
    EXPECT_EQ(NextFrame(), (Rows{"RGBY", "WWGR"}));
}

TEST_F(RendererTest, AnOutlineHugsTheSolidPixelsOfItsOwnSpriteOnly) {
    Watch({5, 3});
    // The neighbour on the atlas, to the left, must get no rim.
    const Sprite dot{
        .texture = TextureOf({"B R "}), .region = {{0.25f, 0}, {1, 1}}, .size = {3, 1}, .pivot = {0, 0}};
    SpriteDrawable& sprite = Put({" "}, {1, 1, 0});
    sprite.SetSprite(std::make_shared<Sprite>(dot));
    sprite.SetOutline({kYellow, 1});
    EXPECT_EQ(NextFrame(), (Rows{".?Y?.", ".YRY.", ".?Y?."}));

    // Texture column 1 is the first of the region, so green appears at x 1 and its rim reaches x
    // 0, outside the sprite's own rectangle.
    dot.texture->Write({1, 0}, BitmapOf({"G "}));
    EXPECT_EQ(NextFrame(), (Rows{"?Y?..", "YGY..", "?Y?.."}));
}

TEST_F(RendererTest, AGroupsOutlineRunsAroundAllItsMembers) {
    Watch({4, 1});
    Node& puppet = Root().AddChild("Puppet");
    puppet.Add<DrawGroup>().SetOutline({kYellow, 1});
    Put({"R"}, {1, 0, 0}, puppet);
    Node& arm = puppet.AddChild("Arm");
    arm.Add<DrawGroup>();
    Put({"G"}, {2, 0, 0}, arm);
    EXPECT_EQ(NextFrame(), Rows{"YRGY"});
}

TEST_F(RendererTest, MeshesBlendTheirColours) {
    Watch({2, 1});
    Mesh mesh;
    mesh.AddQuad({{0, 0}, {}, kRed}, {{2, 0}, {}, kBlue}, {{2, 1}, {}, kBlue}, {{0, 1}, {}, kRed});
    auto& drawable = Root().AddChild("Mesh").Add<MeshDrawable>();
    drawable.SetMesh(mesh);
    // Four corners allow indices 0 to 3. The refused mesh leaves the earlier one in place for the
    // check below.
    mesh.indices.back() = 4;
    EXPECT_THROW(drawable.SetMesh(mesh), std::invalid_argument);
    RunFrames();
    // The centre of the first pixel is a quarter of the way to blue: 0.75 * 255 gives 191 and 0.25
    // * 255 gives 64.
    EXPECT_EQ(Rasterize(Service<Renderer>().Frame()).At(0, 0), (Pixel{191, 0, 64, 255}));
}

TEST_F(RendererTest, LinesHaveSharpCornersAndBearRepeatedPoints) {
    Watch({5, 4});
    auto& line = Root().AddChild("Line").Add<LineDrawable>();
    // The closed path runs through pixel centres, so a stroke of width 1 fills whole pixels. The
    // repeated (2, 0.5) makes a segment without a direction and must leave no trace.
    line.SetStroke({1, kGreen, true});
    line.SetPoints(
        std::vector<Vec2>{{0.5f, 0.5f}, {2, 0.5f}, {2, 0.5f}, {4.5f, 0.5f}, {4.5f, 3.5f}, {0.5f, 3.5f}});
    EXPECT_EQ(NextFrame(), (Rows{"GGGGG", "G...G", "G...G", "GGGGG"}));
}

}  // namespace
}  // namespace quoffles
