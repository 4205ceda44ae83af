/*
 * Checks the components that move, scale, show or count things by the shape of the screen. The
 * fixture adds the OrientationService first, so components find it as soon as they are enabled,
 * and Turn resizes the screen and runs a frame to carry the change to them. Several tests visit
 * the same shape more than once, because a layout must be worked out from its starting values and
 * not from what the previous turn left behind.
 */
#include "ui/orientation/orientation_layouts.h"

#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "tests/support/widget_test.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

using testing::FloatNear;

// Long side over short side tells the kinds apart: 1920 / 1080 is about 1.78 for the phone and
// 2048 / 1536 about 1.33 for the tablet.
constexpr Vec2i kPhoneUpright{1080, 1920};
constexpr Vec2i kPhoneSideways{1920, 1080};
constexpr Vec2i kTabletUpright{1536, 2048};
constexpr Vec2i kTabletSideways{2048, 1536};

class OrientationLayoutsTest : public WidgetTest {
protected:
    OrientationLayoutsTest() { Root().AddChild("OrientationService").Add<OrientationService>(); }

    // The frame is needed because a new size reaches the layouts only once the service has
    // measured it.
    static void Turn(Vec2i size) {
        Service<Screen>().Resize(size);
        RunFrames();
    }

    static Node& AddBoxAt(Node& parent, Vec2 position, std::string name = "box") {
        return AddBox(parent, std::move(name)).Pin(Spot::kCenter, position).GetNode();
    }
};

TEST_F(OrientationLayoutsTest, ARectAdjusterSetsOnlyTheCoordinatesItIsGiven) {
    RectTransformOrientationAdjuster* made = nullptr;
    // The adjuster is configured inside the build callback, so its values are in place by the time
    // AddChild returns and the first expectations hold without running a frame.
    Node& node = Ui().AddChild("box", [&made](Node& built) {
        built.Add<Box>().Pin(Spot::kCenter, {7, 9});
        // X position 7 and Y scale 3 are not given to the adjuster and must survive each refresh.
        // In the pairs it does get, the upright value comes first: AnchoredY is 100 upright and
        // -40 sideways.
        built.SetScale({2, 3});
        made = &built.Add<RectTransformOrientationAdjuster>().AnchoredY({100, -40}).ScaleX({1, 0.5f});
    });
    RectTransformOrientationAdjuster& adjuster = *made;
    EXPECT_EQ(node.Require<Box>().AnchoredPosition(), Vec2(7, -40));
    EXPECT_EQ(node.Scale(), Vec2(0.5f, 3));

    Turn(kPhoneUpright);
    EXPECT_EQ(node.Require<Box>().AnchoredPosition(), Vec2(7, 100));
    EXPECT_EQ(node.Scale(), Vec2(1, 3));

    // The function passed in overrides the shape: false means sideways although the screen is
    // upright. An empty optional falls back to the screen, which gives 100 again.
    adjuster.Refresh([] { return std::optional(false); });
    EXPECT_EQ(node.Require<Box>().AnchoredPosition(), Vec2(7, -40));
    adjuster.Refresh([] { return std::optional<bool>(); });
    EXPECT_EQ(node.Require<Box>().AnchoredPosition(), Vec2(7, 100)) << "no answer leaves it to the shape";
}

TEST_F(OrientationLayoutsTest, AnActivatorShowsTheViewThatSuitsTheShape) {
    Node& upright = AddBox(Ui(), "upright").GetNode();
    Node& sideways = AddBox(Ui(), "sideways").GetNode();
    AddBox(Ui(), "views").GetNode().Add<ViewByOrientationActivator>(upright, sideways);
    RunFrames();
    EXPECT_FALSE(upright.IsActiveSelf());
    EXPECT_TRUE(sideways.IsActiveSelf());
    Turn(kPhoneUpright);
    EXPECT_TRUE(upright.IsActiveSelf());
    EXPECT_FALSE(sideways.IsActiveSelf());
}

TEST_F(OrientationLayoutsTest, DialogViewsSitLowerOnASidewaysTabletOnly) {
    Node& single = AddBoxAt(Ui(), {5, 0}, "single");
    // The single view takes its heights from the arguments, 300 upright and 100 sideways. The
    // horizontal one below has no arguments and works from the 100 its box was pinned at.
    single.Add<FixSingleDialogView>(300, 100);
    int willRefresh = 0;
    Node& sideways = Ui().AddChild("sideways", [&](Node& built) {
        built.Add<Box>().Pin(Spot::kCenter, {5, 100});
        built.Add<FixHorizontalDialogViewForTablet>().evWillRefresh.Connect(*this, [&] { ++willRefresh; });
    });
    struct Case {
        Vec2i screen;
        float single;
        float sideways;
    };
    // 55.56 is 100 * (1 - 0.4444), where -0.4444 is the tablet's 4/3 minus 16/9. The horizontal
    // view does not react to upright screens, so it keeps 55.56 through both of them until the
    // phone is sideways again.
    const Case cases[] = {{kPhoneSideways, 100, 100},
                          {kTabletSideways, 55.56f, 55.56f},
                          {kTabletUpright, 300, 55.56f},
                          {kPhoneUpright, 300, 55.56f},
                          {kPhoneSideways, 100, 100}};
    for (const Case& c : cases) {
        Turn(c.screen);
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        EXPECT_THAT(single.Require<Box>().AnchoredPosition().y, FloatNear(c.single, 0.01f));
        EXPECT_THAT(sideways.Require<Box>().AnchoredPosition().y, FloatNear(c.sideways, 0.01f));
        EXPECT_EQ(single.Require<Box>().AnchoredPosition().x, 5);
    }
    // One signal for each of the three sideways cases and none for the two upright ones.
    EXPECT_EQ(willRefresh, 3);
}

TEST_F(OrientationLayoutsTest, TheLoadingScreenStaysUprightOnTabletsAndShrinksOnTheirSide) {
    Node& screen = AddBox(Ui(), "screen").Stretch().GetNode();
    Node& content = AddBoxAt(screen, {0, 20}, "content");
    Node& part = AddBoxAt(content, {0, 0}, "part");
    // This adjuster is not in the list handed over below. It is reached because it sits under the
    // content, while the one in elsewhere is reached only through the list.
    part.Add<RectTransformOrientationAdjuster>().AnchoredX({10, 90});
    Node& elsewhere = AddBoxAt(Ui(), {0, 0}, "elsewhere");
    auto& external = elsewhere.Add<RectTransformOrientationAdjuster>().AnchoredX({10, 90});
    // The empty handle in the list must be reported and skipped without keeping the external
    // adjuster from working.
    screen.Add<FixLoadingScreenViewForTablet>(
        content.Require<Box>(), std::vector<Handle<RectTransformOrientationAdjuster>>{external, {}});
    struct Case {
        Vec2i screen;
        float scale;
        float y;
        float partX;
    };
    // A tablet on its side shrinks the content to 0.8, lifts it from 20 to 170 and keeps the
    // adjusters on their upright value 10. The second visit must give 170 again: a lift added to
    // the current position would pile up.
    const Case cases[] = {{kPhoneSideways, 1, 20, 90},
                          {kTabletSideways, 0.8f, 170, 10},
                          {kTabletUpright, 1, 20, 10},
                          {kTabletSideways, 0.8f, 170, 10},
                          {kPhoneUpright, 1, 20, 10}};
    for (const Case& c : cases) {
        Turn(c.screen);
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        EXPECT_EQ(content.Scale(), Vec2(c.scale));
        EXPECT_EQ(content.Require<Box>().AnchoredPosition(), Vec2(0, c.y));
        EXPECT_EQ(part.Require<Box>().AnchoredPosition().x, c.partX);
        EXPECT_EQ(elsewhere.Require<Box>().AnchoredPosition().x, c.partX);
    }
    EXPECT_THAT(TakeLog(LogType::Error), Contains(testing::HasSubstr("need check serialized list")));
}

TEST_F(OrientationLayoutsTest, APawStandsHigherUpright) {
    Node& paw = AddBoxAt(Ui(), {30, 0});
    paw.Add<Paw>();
    RunFrames();
    EXPECT_EQ(paw.Require<Box>().AnchoredPosition(), Vec2(30, 0));
    // The paw is raised by 250 from its own position and keeps its x.
    Turn(kPhoneUpright);
    EXPECT_EQ(paw.Require<Box>().AnchoredPosition(), Vec2(30, 250));
}

TEST_F(OrientationLayoutsTest, AGridsLinesHoldItsShownChildrenWithinBounds) {
    Node& node = AddBox(Ui(), "grid").GetNode();
    // The last two arguments bound the line length: at least 2, at most 4.
    auto& grid = node.Add<Fix1GridLayoutGroup>(Vec2(50), Vec2(), 2, 4);
    struct Case {
        int shown;
        int hidden;
        int length;
    };
    // Only active children count. One shown with three hidden gives 1, raised to 2; three shown
    // give 3; seven are cut to 4.
    for (const Case& c : {Case{0, 0, 2}, Case{1, 3, 2}, Case{3, 1, 3}, Case{7, 0, 4}}) {
        node.DestroyChildren();
        RunFrames();
        for (int i = 0; i < c.shown + c.hidden; ++i) AddBox(node, "cell").GetNode().SetActive(i < c.shown);
        grid.Refresh();
        EXPECT_EQ(grid.LineLength(), c.length) << c.shown << " shown";
    }
    // A count passed in replaces the count of children. Seven cells are still shown, which alone
    // would give 4.
    grid.Refresh(3);
    EXPECT_EQ(grid.LineLength(), 3);
}

}  // namespace
}  // namespace quoffles
