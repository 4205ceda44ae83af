/*
 * Checks point and circle queries against shapes placed in a scene tree. The tests put figures on
 * nodes and then ask the shared HitShapes service, which answers in world space, front to back.
 * Names runs a full query and gives the node names; Hits asks for the nearest shape and takes null
 * as a miss.
 */
#include "engine/graphics/hit_shapes.h"

#include <cmath>

#include "engine/graphics/sprite_drawable.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rect kUnit{{0, 0}, {1, 1}};

class HitShapesTest : public EngineTest {
protected:
    static HitShape& Put(std::string name, Figure figure, Vec3 position = {}, Node& parent = Root()) {
        Node& node = parent.AddChild(std::move(name));
        node.SetPosition(position);
        return node.Add<HitShape>(std::move(figure));
    }

    static std::vector<std::string> Names(const HitQuery& query) {
        std::vector<std::string> names;
        for (const HitShape* hit : Service<HitShapes>().All(query)) names.push_back(hit->GetNode().Name());
        return names;
    }

    static bool Hits(Vec2 point, float radius = 0) { return Service<HitShapes>().Nearest({point, radius}); }
};

TEST_F(HitShapesTest, PointsAndCirclesMeetThePolygonsAndNotTheirBounds) {
    // An L, stretched to 6 by 3 and mirrored, with a square that overlaps its corner.
    const Polygon ell{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    // The mirrored L covers x -6 to 0: a foot up to y 1, and an upright from x -2 to 0 up to y 3.
    // The empty third polygon must do no harm.
    Put("L", FigureOf({ell, FigureOf(kUnit)->front(), {}})).GetNode().SetScale({-2, 1});

    // (-4, 2) lies inside the bounds but 1 above the foot, so radius 0.9 misses and 1.1 hits. (1,
    // -1) is about 1.41 from the corner at the origin. The radius 1e30 overflows a float when
    // squared and must still hit; NaN must miss.
    const struct {
        Vec2 point;
        float radius;
        bool hits;
    } cases[] = {{{-1, 0.5f}, 0, true},   {{-5.9f, 0.9f}, 0, true}, {{1, 0.5f}, 0, false},
                 {{-4, 2}, 0, false},     {{-4, 2}, 0.9f, false},   {{-4, 2}, 1.1f, true},
                 {{1, -1}, 1.3f, false},  {{1, -1}, 1.5f, true},    {{-1, 2}, 0.1f, true},
                 {{500, 0}, 1e30f, true}, {{NAN, 0}, 1, false}};
    for (const auto& [point, radius, hits] : cases) {
        EXPECT_EQ(Hits(point, radius), hits) << point.x << ", " << point.y << " within " << radius;
    }
}

TEST_F(HitShapesTest, HitsComeOnceNearestFirstWithinLayersAndDepths) {
    constexpr Layer kTall{8};
    Put("land", FigureOf(Rect{{-1e6f, -1e6f}, {1e6f, 1e6f}}), {0, 0, 9});
    Put("house", FigureOf(Rect{{-3, -3}, {3, 3}}), {0, 0, 2}).SetLayer(kTall);
    Put("older", FigureOf(kUnit));
    Put("newer", FigureOf(kUnit));
    const Vec2 point(0.5f);
    // All four are within reach of the circle. Depth 0 comes before 2 and 9, and at equal depth
    // the later shape comes first.
    EXPECT_THAT(Names({point, 3}), ElementsAre("newer", "older", "house", "land"));
    EXPECT_THAT(Names({.point = point, .layers = kTall}), ElementsAre("house"));
    EXPECT_THAT(Names({.point = point, .minDepth = 1, .maxDepth = 2}), ElementsAre("house"));
}

TEST_F(HitShapesTest, QueriesSeeEveryChangeAtOnce) {
    Node& parent = Root().AddChild("Parent");
    HitShape& shape = Put("shape", nullptr, {}, parent);
    EXPECT_FALSE(Hits({0.5f, 0.5f}));
    shape.SetFigure(FigureOf(kUnit));
    EXPECT_TRUE(Hits({0.5f, 0.5f}));

    for (const float x : {0.75f, 50.0f, -50.0f}) {
        parent.SetPosition(Vec2(x, 0));
        EXPECT_TRUE(Hits({x + 0.9f, 0.5f}));
        EXPECT_FALSE(Hits({0.5f, 0.5f}));
    }
    // The local position stays 0 under the new parent, so the shape leaves x -50 and is back at
    // the origin.
    shape.GetNode().SetParent(Root());
    EXPECT_TRUE(Hits({0.5f, 0.5f}));

    shape.SetEnabled(false);
    EXPECT_FALSE(Hits({0.5f, 0.5f}));
    shape.GetNode().SetPosition(Vec2(9, 0));
    shape.SetEnabled(true);
    EXPECT_TRUE(Hits({9.5f, 0.5f}));

    shape.GetNode().SetPosition(Vec2(0, 0));
    Put("other", FigureOf(kUnit));
    shape.GetNode().DestroyNow();
    RunFrames();
    EXPECT_THAT(Names({{0, 0}, 20}), ElementsAre("other"));
}

TEST_F(HitShapesTest, AFigureIsMadeOfTheActiveSpritesOnceAllAreThere) {
    const auto sprite = std::make_shared<Sprite>(Sprite{.outline = *FigureOf(kUnit)});
    Node& object = Root().AddChild("Object");
    object.SetPosition(Vec2(10, 0));
    Node& pictures = object.AddChild("Pictures");
    pictures.Add<SpriteDrawable>(sprite);
    // An inactive drawable is left out, so its absent sprite does not hold up the figure. The
    // roof's does, until it gets one.
    pictures.AddChild("Hidden").Add<SpriteDrawable>().GetNode().SetActive(false);
    auto& roof = pictures.AddChild("Roof").Add<SpriteDrawable>();
    roof.GetNode().SetPosition(Vec2(0, 2));
    roof.GetNode().SetScale({2, 2});
    // Flipped and doubled, the roof covers x 8 to 10 and y 2 to 4 in the world; unflipped it would
    // cover x 10 to 12 and catch the last point below.
    roof.SetFlip(true);
    HitShape& shape = Put("shape", nullptr, {3, 3, 0}, object);
    EXPECT_EQ(FigureOfSprites(pictures, shape.GetNode()), nullptr);

    roof.SetSprite(sprite);
    shape.SetFigure(FigureOfSprites(pictures, shape.GetNode()));
    EXPECT_TRUE(Hits({10.5f, 0.5f}));
    EXPECT_TRUE(Hits({8.1f, 3.9f}));
    EXPECT_THAT(Names({{10.5f, 2.5f}}), IsEmpty());
}

}  // namespace
}  // namespace quoffles
