#include "play/pointer/arrow_pointer.h"

#include <numbers>

#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/widgets/box.h"
#include "engine/widgets/widget_group.h"
#include "play/pointer/arrow_render.h"
#include "tests/ui_support/kit_test.h"

namespace quoffles {
namespace {

using testing::SizeIs;

constexpr float kDegrees = std::numbers::pi_v<float> / 180;

struct Case {
    int sectors;
    int circles;
    std::size_t vertices;
    std::size_t triangles;
};

TEST(ArrowRenderTest, TheDiscAndTheBandsHaveTheirSegmentsAndPointedEnds) {
    // The disc has sectors + 3 vertices; each band ring n + 1 pairs; rings with n < 0 are left out.
    for (const Case& c : {Case{10, 3, 13 + 8, 10 + 4}, Case{10, 2, 13, 10},
                          Case{10, 5, 13 + 8 + 4, 10 + 4 + 1}, Case{4, 3, 7 + 2, 4}}) {
        const ArrowRender::Mesh mesh =
            ArrowRender::Build({.numberSector = c.sectors, .numberCircle = c.circles}, 0, 0, 1);
        EXPECT_THAT(mesh.vertices, SizeIs(c.vertices)) << c.sectors << "/" << c.circles;
        EXPECT_EQ(mesh.indices.size(), 3 * c.triangles) << c.sectors << "/" << c.circles;
    }
}

TEST(ArrowRenderTest, TheBandGrowsOutAndBendsTheShortWayTowardTheChosenAngle) {
    const ArrowRender::Shape shape{.radius = 1, .arrowLen = 2};
    // Drawn in, the band lies on the disc's rim; grown, its outer edge stands the arrow's length out.
    const ArrowRender::Mesh drawn = ArrowRender::Build(shape, 0, 0, 0);
    const ArrowRender::Mesh grown = ArrowRender::Build(shape, 0, 0, 1);
    EXPECT_NEAR(glm::length(drawn.vertices[13 + 1 + 2].position), 1, 1e-5);  // Pair 1, outer.
    EXPECT_NEAR(glm::length(grown.vertices[13 + 1 + 2].position), 3, 1e-5);

    // 350 degrees ahead is 10 back: the inner edge stays, the outer one turns by half of it.
    const ArrowRender::Mesh bent = ArrowRender::Build(shape, 0, 350 * kDegrees, 1);
    const Vec2 inner = bent.vertices[13 + 2].position;  // Pair 1 is s = 0.
    const Vec2 outer = bent.vertices[13 + 3].position;
    EXPECT_NEAR(std::atan2(inner.y, inner.x), 0, 1e-5);
    EXPECT_NEAR(std::atan2(outer.y, outer.x), -5 * kDegrees, 1e-5);
    EXPECT_NEAR(ArrowRender::SignedAngle(0, 350 * kDegrees), -10 * kDegrees, 1e-5);
}

class ArrowPointerTest : public KitTest {
protected:
    ArrowPointerTest() {
        Turn({540, 960});
        Root().AddChild("Camera").Add<Camera>().SetMain(true);
        RunFrames();
    }

    float Alpha() const { return pointer.Arrow().Find("Move")->Require<WidgetGroup>().Opacity(); }
    Node& Rotate() const { return *pointer.Arrow().Find("Move/Rotate"); }
    Box& Move() const { return pointer.Arrow().Find("Move")->Require<Box>(); }

    Node& hedgehog = Root().AddChild("Hedgehog");
    ArrowPointer& pointer = ArrowPointer::AddTo(Root(), [this] { return &hedgehog; });
};

TEST_F(ArrowPointerTest, ItPointsOnlyAtAHedgehogFartherThanFourUnitsAndRestsAfterHiding) {
    hedgehog.SetPosition(Vec2(0, 4));
    EXPECT_EQ(pointer.HedgehogPosition(), Vec2(0, 4));
    pointer.SetArrowShown(true);
    RunSeconds(1.5);
    EXPECT_FALSE(pointer.IsPointing());
    EXPECT_EQ(Alpha(), 0);

    hedgehog.SetPosition(Vec2(0, 4.01f));
    RunFrames();
    EXPECT_TRUE(pointer.IsPointing());
    RunSeconds(0.25);
    EXPECT_EQ(Alpha(), 1);
    // Straight above, it points up from above the middle.
    EXPECT_NEAR(Rotate().Rotation(), 90, 1e-3);
    EXPECT_NEAR(Move().AnchoredPosition().x, 0, 1e-3);
    EXPECT_NEAR(Move().AnchoredPosition().y, ArrowPointer::kOffset, 1e-3);
    Shot("pointing");

    // A tap fades it away, and for a second it does not come back.
    pointer.Show();
    RunSeconds(0.9);
    EXPECT_FALSE(pointer.IsPointing());
    EXPECT_LT(Alpha(), 0.1f);
    RunSeconds(0.2);
    EXPECT_TRUE(pointer.IsPointing());

    pointer.SetArrowShown(false);
    EXPECT_FALSE(pointer.Arrow().IsActiveSelf());
}

}  // namespace
}  // namespace quoffles
