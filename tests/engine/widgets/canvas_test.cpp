/*
 * Checks that what a canvas paints and what a pointer hits agree in order, clipping, fading and
 * shape. Probes log their names as they are painted, so the log of one frame reads from back to
 * front, and HitAt names the topmost target at a point. Most tests change one property and then
 * ask both questions again. An empty name means that nothing was hit.
 */
#include "engine/widgets/canvas/canvas.h"

#include "engine/graphics/rasterizer.h"
#include "engine/graphics/renderer.h"
#include "engine/widgets/canvas/canvases.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_group.h"
#include "tests/support/widget_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Names = std::vector<std::string>;

class CanvasTest : public WidgetTest {
protected:
    /// Notes its name whenever it is painted.
    struct Probe : Visual {
        // Keeps a reference to the fixture's log, so the probes of one test all write to the same
        // list in paint order.
        explicit Probe(Names& painted) : log(painted) {}
        void Paint(const PaintContext& context) override {
            log.push_back(GetNode().Name());
            color = context.color;
            clip = context.list.Clip();
        }

        Names& log;
        Color color;
        Rect clip;
    };

    Probe& AddProbe(Node& parent, std::string name, const Rect& rect = {{0, 0}, {100, 100}}) {
        return Place(parent, rect, std::move(name)).Add<Probe>(m_Painted);
    }

    // Clears the log before running the frame, so the result holds that frame's paints alone,
    // without those of earlier frames.
    Names Painted() {
        m_Painted.clear();
        RunFrames();
        return m_Painted;
    }

private:
    Names m_Painted;
};

TEST_F(CanvasTest, SortOrderHoldsOverTheHierarchyAcrossAllCanvases) {
    Node& dialog = AddProbe(Ui(), "dialog").GetNode();
    AddProbe(dialog, "title");
    AddProbe(Ui(), "hud");
    AddProbe(AddWidget<ScreenCanvas>(Root(), "second", 5).GetNode(), "banner");
    EXPECT_THAT(Painted(), ElementsAre("dialog", "title", "hud", "banner"));
    EXPECT_EQ(HitAt({50, 50}), "banner");

    // Order 10 beats the 5 of the second canvas, and the title moves up along with its parent.
    // Once this canvas is disabled, both fall back into the order of the canvas around them.
    auto& raised = dialog.Add<Canvas>(10);
    EXPECT_THAT(Painted(), ElementsAre("hud", "banner", "dialog", "title"));
    EXPECT_EQ(HitAt({50, 50}), "title");

    raised.SetEnabled(false);
    EXPECT_THAT(Painted(), ElementsAre("dialog", "title", "hud", "banner"));
    GetCanvas().SetEnabled(false);
    EXPECT_THAT(Painted(), ElementsAre("banner"));

    // The dialog sits below another canvas, which a ScreenCanvas refuses. The error arrives in the
    // log and is not thrown at the caller.
    dialog.Add<ScreenCanvas>();
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre(HasSubstr("lies within a canvas")));
}

TEST_F(CanvasTest, ClipsNestAndBindBothPictureAndPointer) {
    Node& outer = Place(Ui(), {{0, 0}, {200, 200}});
    Node& inner = Place(outer, {{100, 100}, {300, 300}});
    outer.Add<ClipArea>();
    inner.Add<ClipArea>();
    const Probe& partly = AddProbe(inner, "partly", {{-50, -50}, {150, 150}});
    Node& outside = AddProbe(inner, "outside", {{160, 160}, {190, 190}}).GetNode();
    EXPECT_THAT(Painted(), ElementsAre("partly"));
    // In world units outer spans 0 to 200, inner 100 to 300 and partly 50 to 250 on both axes.
    // Their overlap is 100 to 200.
    EXPECT_THAT(partly.clip, IsRect(100, 100, 100, 100));
    EXPECT_EQ(HitAt({150, 150}), "partly");
    // Inside partly and outer but left of inner; the next point is inside partly and inner but
    // right of outer. Either clip alone is enough to block the pointer.
    EXPECT_EQ(HitAt({75, 150}), "");
    EXPECT_EQ(HitAt({225, 150}), "");

    // A canvas of its own takes the node out of the clips above it: it spans 260 to 290, wholly
    // beyond outer.
    outside.Add<Canvas>(1);
    EXPECT_EQ(HitAt({270, 270}), "outside");
}

TEST_F(CanvasTest, ATurnedClipCutsPictureAndPointerAlongItsOwnSides) {
    // A square turned by 45 degrees about its middle, with a red plane below it that is larger still.
    Node& clip = AddBox(Ui(), "clip")
                     .Pin(Spot::kBottomLeft, {400, 400})
                     .SetPivot(Spot::kCenter)
                     .SetSize({200, 200})
                     .GetNode();
    clip.SetRotation(45);
    clip.Add<ClipArea>();
    AddWidget<Image>(clip, "plane", Color::Hex(0xff0000)).GetBox().Stretch(Padding::All(-300));
    RunFrames();
    const Bitmap shot = Rasterize(Service<Renderer>().Still());
    const auto red = [&shot](Vec2 at) {
        // Bitmap rows count from the top while points count from the bottom, so y has to be
        // flipped.
        return shot.At(static_cast<int>(at.x), shot.Size().y - 1 - static_cast<int>(at.y)).r > 128;
    };
    const Vec2 middle{400, 400};
    // Half the diagonal of the square, about 141.4, which is how far its corners reach along the
    // axes once it is turned.
    const float half = 100 * std::sqrt(2.0f);
    EXPECT_TRUE(red(middle));
    EXPECT_TRUE(red(middle + Vec2(half - 4, 0))) << "the corner that points right";
    // The offset is about 76.7 on both axes, within the upright bounds of 141.4. But a turned
    // square ends where the two add up to 141.4, and here they make 153.4.
    EXPECT_FALSE(red(middle + Vec2(half / 2 + 6, half / 2 + 6)))
        << "inside the upright bounds, beside the square";
    EXPECT_FALSE(red(middle + Vec2(half + 4, 0)));
    EXPECT_EQ(HitAt(middle + Vec2(half - 4, 0)), "plane");
    EXPECT_EQ(HitAt(middle + Vec2(half / 2 + 6, half / 2 + 6)), "");

    clip.SetRotation(90);
    RunFrames();
    EXPECT_EQ(HitAt(middle + Vec2(95, 95)), "plane") << "a quarter turn is upright again";
}

TEST_F(CanvasTest, GroupsFadeAndLetTapsThrough) {
    AddProbe(Ui(), "behind");
    auto& outer = Place(Ui(), {}).Add<WidgetGroup>();
    Probe& front = AddProbe(outer.GetNode(), "front");
    front.GetNode().Add<WidgetGroup>().SetOpacity(0.5f);
    outer.SetOpacity(0.5f);
    front.SetAlpha(0.5f);
    RunFrames();
    // Both groups and the visual's own alpha multiply: 0.5 * 0.5 * 0.5. Powers of two are exact in
    // a float, so EXPECT_EQ is fine.
    EXPECT_EQ(front.color.a, 0.125f);

    outer.SetOpacity(0);
    EXPECT_THAT(Painted(), ElementsAre("behind"));
    // Opacity alone doesn't affect taps: the probe is no longer painted but still catches the
    // pointer until its outer group stops blocking.
    EXPECT_EQ(HitAt({50, 50}), "front");
    outer.SetBlocksTaps(false);
    EXPECT_EQ(HitAt({50, 50}), "behind");
}

TEST_F(CanvasTest, HitsFollowTheTrueShapeOfATapTarget) {
    Probe& probe = AddProbe(Ui(), "probe", {{200, 200}, {300, 300}});
    Node& node = probe.GetNode();
    node.SetRotation(45);
    // The node turns about its lower left corner, (200, 200), so the opposite corner rises to
    // about (200, 341). The second point lies in the unturned square only.
    EXPECT_EQ(HitAt({200, 330}), "probe");
    EXPECT_EQ(HitAt({260, 210}), "");

    probe.SetTapTarget(false);
    EXPECT_EQ(HitAt({200, 330}), "");
    probe.SetTapTarget(true);
    // A scale of zero leaves no area to hit, and has no inverse to map the pointer through.
    node.SetScale({0, 0});
    EXPECT_EQ(HitAt({200, 330}), "");
}

TEST_F(CanvasTest, WorldCanvasesAreSortedInTheWorldAndTappedThroughTheCamera) {
    auto& camera = Root().AddChild("camera").Add<Camera>();
    camera.GetNode().SetPosition(Vec2(10, 0));
    const auto addSign = [&](const std::string& name, float depth) -> WorldCanvas& {
        Node& node = Root().AddChild(name);
        node.SetPosition(Vec3(10, 0, depth));
        // Shrinks the 100 unit probe to one world unit. The hits below at 1060 but not at 1070
        // bound that unit to between 100 and 110 pixels from the middle of the screen.
        node.SetScale(Vec2(0.01f));
        AddProbe(node, name);
        return node.Add<WorldCanvas>();
    };
    WorldCanvas& near = addSign("near", 1);
    WorldCanvas& far = addSign("far", 2);
    AddProbe(Ui(), "hud", {{960, 540}, {980, 560}});
    EXPECT_THAT(Painted(), ElementsAre("far", "near", "hud"));
    EXPECT_EQ(HitAt({970, 550}), "hud");
    EXPECT_EQ(HitAt({1060, 640}), "near");
    EXPECT_EQ(HitAt({1070, 640}), "");
    // Asks this canvas alone, so neither the hud nor the nearer sign in front of it matters.
    EXPECT_EQ(far.HitTest({970, 550}), &far.GetNode().Child(0));

    int clicks = 0;
    // Sort order outranks depth: the far sign now lies over the near one, and the tap reaches its
    // button.
    far.SetSortOrder(1);
    far.GetNode().Child(0).Add<Button>().evClicked.Connect(*this, [&] { ++clicks; });
    Tap({1060, 640});
    EXPECT_EQ(clicks, 1);

    camera.SetEnabled(false);
    EXPECT_EQ(HitAt({1060, 640}), "");
    EXPECT_EQ(near.HitTest({1060, 640}), nullptr);
}

}  // namespace
}  // namespace quoffles
