/*
 * Checks scrolling in two layers: ScrollTrack, plain arithmetic on a position and velocity along
 * one axis, and ScrollView, which applies drags, the wheel and code to its content. The fixture
 * shows 400 units of a content 2400 high, so the position runs from 0 at the top to 2000. It
 * counts evScrolled, and has already run one frame when a test begins. Several tests depend on
 * that first report.
 */
#include "engine/widgets/controls/scroll_view.h"

#include "engine/input/input.h"
#include "engine/runtime/screen.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/layout/stack_layout.h"
#include "engine/widgets/visual.h"
#include "tests/support/widget_test.h"

namespace quoffles {
namespace {

TEST(ScrollTrackTest, MovesAlikeAtAnyFrameRateAndComesToRest) {
    const ScrollTrack track{.low = 0, .high = 1000, .viewLength = 400};
    const struct {
        // Starts are position and velocity. At 800 a second it coasts 400 further, to 500; faster
        // starts stop at an end, and one outside the range returns to it.
        ScrollTrack::State start;
        float rest;
    } cases[] = {{{100, 800}, 500}, {{900, 3000}, 1000}, {{-150, 0}, 0}, {{-20, 9000}, 1000}, {{0, -500}, 0}};
    const auto run = [&](ScrollTrack::State state, float seconds, int rate) {
        for (int i = 0; i < seconds * rate; ++i) state = track.Advance(state, 1.0f / rate);
        return state;
    };
    for (const auto& [start, rest] : cases) {
        SCOPED_TRACE(start.position);
        for (const int rate : {4, 60}) {
            // Compared after half a second, while most cases are still moving, so the path has to
            // agree and not just the resting place.
            EXPECT_NEAR(run(start, 0.5f, rate).position, run(start, 0.5f, 30).position, 0.5f);
            EXPECT_NEAR(run(start, 5, rate).position, rest, 0.5f);
            EXPECT_EQ(run(start, 5, rate).velocity, 0);
        }
    }
}

TEST(ScrollTrackTest, SettlesAtTheEndOfAVeryLongList) {
    const ScrollTrack track{.low = 0, .high = 3e6f, .viewLength = 1000};
    ScrollTrack::State state{track.high - 100, 2000};
    // Near 3e6 neighbouring floats lie 0.25 apart, so the tiny last steps of an approach can round
    // to nothing. The track must still land exactly on its end within two seconds.
    for (int i = 0; i < 120; ++i) state = track.Advance(state, 1.0f / 60);
    EXPECT_EQ(state.position, track.high);
    EXPECT_EQ(state.velocity, 0);
}

class ScrollViewTest : public WidgetTest {
protected:
    struct View : ScrollView {
        void OnLayoutDone() override { heightsAtLayout.push_back(Content().Height()); }
        std::vector<float> heightsAtLayout;
    };

    ScrollViewTest() {
        // Connected before the first frame, so the report from that frame is counted as well.
        view.evScrolled.Connect(*this, [this](Vec2) { ++reports; });
        RunFrames();
    }

    // Grows as the content moves up, that is, as the view goes down the list.
    float Scrolled() const { return content.AnchoredPosition().y; }

    Node& card = Place(Ui(), {{0, 0}, {300, 400}});
    View& view = Place(card, {{0, 0}, {300, 400}}).Add<View>();
    Box& content = view.AddContent().SetHeight(2400);
    int reports = 0;
};

TEST_F(ScrollViewTest, SticksToTheFingerThenCoastsUntilTouched) {
    Service<Screen>().Resize({960, 540});
    Drag({50, 20}, {70, 120});
    // At half the reference size a pixel is two units, so 100 pixels scroll 200. The sideways part
    // of the drag is ignored.
    EXPECT_EQ(content.AnchoredPosition(), Vec2(0, 200));
    Release();
    EXPECT_NEAR(view.Velocity().y, 1400, 150);
    RunFrames(5);
    EXPECT_GT(Scrolled(), 400);

    const float caught = Scrolled();
    Tap({50, 50});
    RunFrames(5);
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollViewTest, AFingerThatRestsOrAJumpByCodeThrowsNothing) {
    Drag({50, 20}, {50, 220});
    RunSeconds(0.5);
    content.SetAnchoredY(1000);
    // Takes the jump as the new starting point, so that it isn't mistaken for finger speed on
    // release.
    view.RecordPosition();
    reports = 0;
    RunFrames();
    EXPECT_EQ(reports, 1);
    Release();
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 1000, 0.5f);
}

TEST_F(ScrollViewTest, StretchesPastAnEndAndSpringsBackUnlessHard) {
    Drag({50, 390}, {50, 10});
    EXPECT_LT(Scrolled(), -50);
    // Past the end the content follows less than half of the finger's 380.
    EXPECT_GT(Scrolled(), -190);
    MoveTo({50, 390});
    // The stretch depends on the finger's total travel, so going back to the start undoes it
    // without drift.
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
    MoveTo({50, 10});
    Release();
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(view.Velocity(), Vec2());

    view.SetEdge(ScrollEdge::Hard);
    Drag({50, 390}, {50, 10});
    Release();
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, ShortContentRestsWhereItsPivotSays) {
    content.SetHeight(100).SetPivot({0, 0.5f});
    RunSeconds(1);
    EXPECT_THAT(content.WorldRect(), IsRect(0, 150, 300, 100));
    // With nothing to scroll the position reads as the start of the list.
    EXPECT_EQ(view.NormalizedPosition(), Spot::kTopLeft);
}

TEST_F(ScrollViewTest, ReportsEachChangeOnceAndLaysOutBeforeItLooks) {
    RunFrames(3);
    EXPECT_EQ(reports, 1);

    content.FitContent(kVertical).GetNode().Add<ColumnLayout>();
    AddBox(content.GetNode(), "row").SetHeight(1400);
    view.SetNormalizedPosition({0, 0.25f});
    // Normalized y is 1 at the top, so 0.25 means 0.75 of the range. The new height of 1400 leaves
    // a range of 1000; the old 2400 would have given 1500.
    EXPECT_EQ(Scrolled(), 750);
    RunFrames(3);
    EXPECT_EQ(reports, 2);

    AddBox(content.GetNode(), "row").SetHeight(500);
    RunFrames(3);
    // Still at 750, but the range has grown to 1500. The changed share counts as a scroll and is
    // reported.
    EXPECT_EQ(view.NormalizedPosition().y, 0.5f);
    view.RequestLayoutDone();
    RunFrames(3);
    EXPECT_EQ(reports, 3);
    EXPECT_THAT(view.heightsAtLayout, testing::ElementsAre(2400, 1400, 1900, 1900));
}

TEST_F(ScrollViewTest, InALayoutItTakesWhatIsLeftButIsNotCrowdedOut) {
    Node& row = Place(Ui(), {{0, 0}, {1000, 400}});
    row.Add<RowLayout>();
    Box& text = AddBox(row, "text").SetHint(kHorizontal, {.preferred = 100});
    const Box& list = AddWidget<ScrollView>(row, "list").GetBox();
    RunFrames();
    EXPECT_EQ(list.Size(), Vec2(900, 400));

    text.SetHint(kHorizontal, {.preferred = 5000});
    RunFrames();
    // The text states no minimum and has to give way, while the view holds on to 300.
    EXPECT_EQ(list.Width(), 300);
}

TEST_F(ScrollViewTest, TheWheelScrollsSmoothlyAndStopsAtTheEnds) {
    MoveTo({50, 50});
    Service<Input>().FeedWheel(-2);
    RunFrames();
    EXPECT_GT(Scrolled(), 0);
    EXPECT_LT(Scrolled(), 320);
    RunSeconds(1);
    // Two notches make 320. The checks above show that one frame covers only part of it.
    EXPECT_NEAR(Scrolled(), 320, 0.01f);

    Service<Input>().FeedWheel(9);
    for (int i = 0; i < 30; ++i) {
        RunFrames();
        // Nine notches up go far beyond the start. Every frame is checked, since an overshoot that
        // sprang back would not show at the end.
        ASSERT_GE(Scrolled(), 0);
    }
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, TakesDragsFromButtonsAndLeavesCrossDragsToTheCard) {
    struct Swipe : Component, DragHandler {
        void OnDragBegin(const PointerEvent&) override { ++drags; }
        int drags = 0;
    };
    const auto& swipe = card.Add<Swipe>();
    Node& row = AddWidget<TapArea>(content.GetNode(), "row").GetBox().Stretch().GetNode();
    int clicks = 0;
    row.Add<Button>().evClicked.Connect(*this, [&] { ++clicks; });

    // Mostly sideways, so the view passes it on to the handler on the card and doesn't scroll.
    Drag({50, 50}, {250, 90});
    Release();
    EXPECT_EQ(Scrolled(), 0);
    Drag({50, 50}, {90, 250});
    EXPECT_EQ(Scrolled(), 200);
    Release();
    EXPECT_EQ(swipe.drags, 1);
    // The upright drag was taken over from the button under the finger, so letting go doesn't
    // click it.
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, MayBeHiddenOrDestroyedInMidDrag) {
    Drag({50, 50}, {50, 250});
    card.SetActive(false);
    Release();
    card.SetActive(true);
    RunFrames(3);
    // Hiding ends the drag without a throw, so the content is still where the finger left it.
    EXPECT_EQ(Scrolled(), 200);

    Drag({50, 50}, {50, 250});
    // The next report destroys the view in mid drag. The moves and the release after it must cope
    // with a target that is gone.
    view.evScrolled.Connect(*this, [this](Vec2) { card.DestroyNow(); });
    MoveTo({50, 300});
    MoveTo({50, 350});
    Release();
    EXPECT_EQ(HitAt({50, 50}), "");
}

}  // namespace
}  // namespace quoffles
