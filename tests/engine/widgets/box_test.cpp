/*
 * Checks how a Box derives its rectangle from its parent's, by changing a parent, a node or the
 * screen and then comparing world rectangles given as left, bottom, width and height. No test here
 * calls RunFrames, so every expected value must hold as soon as the setter returns.
 */
#include "engine/widgets/box.h"

#include "engine/runtime/screen.h"
#include "tests/support/widget_test.h"

namespace quoffles {
namespace {

using BoxTest = WidgetTest;

TEST_F(BoxTest, FollowsItsParentAtOnceEvenWhileInactive) {
    Box& parent = Place(Ui(), {{100, 100}, {500, 400}}).Require<Box>();
    parent.GetNode().SetActive(false);
    Box& corner = AddBox(parent.GetNode(), "corner").SetSize({40, 20}).Pin(Spot::kTopRight, {-5, -5});
    Box& inset = AddBox(parent.GetNode(), "inset").Stretch({.left = 1, .right = 2, .top = 3, .bottom = 4});
    Box& footer =
        AddBox(inset.GetNode(), "footer").Pin(Spot::kBottom).Stretch(kHorizontal, 10, 20).SetHeight(50);
    int resizes = 0;
    inset.evResized.Connect(*this, [&] {
        ++resizes;
        // The footer must already follow when this handler runs: inset is 200 - 1 - 2 = 197 wide,
        // footer 197 - 10 - 20 = 167.
        EXPECT_EQ(footer.Width(), inset.Width() - 30);
    });

    parent.SetSize({200, 200});
    EXPECT_THAT(corner.WorldRect(), IsRect(255, 275, 40, 20));
    EXPECT_THAT(inset.WorldRect(), IsRect(101, 104, 197, 193));
    EXPECT_THAT(footer.WorldRect(), IsRect(111, 104, 167, 50));
    EXPECT_EQ(inset.OffsetMin(), Vec2(1, 4));
    EXPECT_EQ(inset.OffsetMax(), Vec2(-2, -3));

    parent.SetPivot(Spot::kCenter);
    // A new pivot keeps the parent's position, so its rectangle shifts by half its size, 100 each
    // way. No size changes, hence still one resize.
    EXPECT_THAT(inset.WorldRect(), IsRect(1, 4, 197, 193));
    EXPECT_EQ(resizes, 1);
}

TEST_F(BoxTest, MovingTheNodeCountsAsMovingTheBox) {
    Box& parent = Place(Ui(), {{0, 0}, {400, 400}}).Require<Box>();
    Box& box = AddBox(parent.GetNode(), "box").Pin(Spot::kTopRight);
    box.GetNode().SetPosition(Vec2(390, 380));
    // The anchor is the parent's corner at (400, 400), so 390 - 400 = -10 and 380 - 400 = -20.
    EXPECT_EQ(box.AnchoredPosition(), Vec2(-10, -20));

    parent.SetSize({500, 500});
    EXPECT_THAT(box.WorldRect(), IsRect(390, 380, 100, 100));
}

TEST_F(BoxTest, ANewParentKeepsTheAnchoringOrTheWorldPosition) {
    Node& small = Place(Ui(), {{0, 0}, {200, 200}});
    Node& large = Place(Ui(), {{0, 0}, {600, 600}});
    Box& box = AddBox(small, "box").Pin(Spot::kTopRight);

    box.GetNode().SetParent(large);
    EXPECT_THAT(box.WorldRect(), IsRect(500, 500, 100, 100));
    box.GetNode().SetParent(small, Keep::WorldPosition);
    EXPECT_THAT(box.WorldRect(), IsRect(500, 500, 100, 100));
    // The pivot stays at (600, 600) in the world while its anchor moves to (200, 200).
    EXPECT_EQ(box.AnchoredPosition(), Vec2(400, 400));
}

TEST_F(BoxTest, TheReferenceAreaAlwaysFitsTheScreen) {
    const struct {
        Vec2i screen;
        Vec2 units;
    } cases[] = {{{540, 960}, {1080, 1920}},  {{540, 1200}, {1080, 2400}}, {{768, 1024}, {1440, 1920}},
                 {{1280, 720}, {1920, 1080}}, {{1024, 768}, {1920, 1440}}, {{2400, 1080}, {2400, 1080}}};
    const Box& full = AddBox(Ui(), "full").Stretch();
    for (const auto& [screen, units] : cases) {
        Service<Screen>().Resize(screen);
        // The smaller ratio sets the scale: 768x1024 against 1080x1920 gives 1024 / 1920, so 768
        // pixels show 1440 units.
        EXPECT_LT(glm::distance(full.Size(), units), 0.01f) << screen.x << "x" << screen.y;
        EXPECT_THAT(full.WorldRect(), IsRect(0, 0, screen.x, screen.y));
    }

    // The screen is still 2400x1080 from the last case: 2400 / 1200 = 2 pixels a unit, and 1080 /
    // 2 = 540.
    GetCanvas().SetScaling({.reference = Vec2(1200, 1200), .matchHeight = 0});
    EXPECT_EQ(full.Size(), Vec2(1200, 540));
}

}  // namespace
}  // namespace quoffles
