/*
 * Checks speech bubbles from their creation by the manager to the end of their fade. The fixture
 * provides a fake board, whose signals stand for taps and mode changes, and a camera, since
 * bubbles sit at world points while taps are in screen pixels. Each bubble writes its callbacks
 * into one shared trace, which the tests take and compare to see their order. Fades are followed
 * through the opacity of the bubble's widget group, and a handle that turns empty shows that the
 * bubble is gone.
 */
#include "ui/bubbles/bubble_text.h"

#include "engine/base/port.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/screen.h"
#include "engine/text/label.h"
#include "engine/widgets/widget_group.h"
#include "tests/support/widget_test.h"
#include "ui/bubbles/bubble_board.h"
#include "ui/bubbles/bubble_text_manager.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A board that does nothing by itself. A test raises its signals and sets `fishing`, and has to
// raise ModeChanged after a change of the flag.
class FakeBoard final : public Object, public BubbleBoard {
public:
    Signal<>& BoardTapped() override { return m_Tapped; }
    Signal<>& ModeChanged() override { return m_ModeChanged; }
    bool IsFishing() const override { return fishing; }

    bool fishing = false;

private:
    Signal<> m_Tapped;
    Signal<> m_ModeChanged;
};

class BubbleTextTest : public WidgetTest {
protected:
    BubbleTextTest() {
        Port<BubbleBoard>::Provide(m_Board);
        Root().AddChild("OrientationService").Add<OrientationService>();
        Root().AddChild("Camera").Add<Camera>();
        RunFrames();
    }

    // The callbacks are set before the caller shows the bubble, so the trace has them from the
    // first on. They hold `this`, so the fixture must outlive the bubble.
    BubbleText& Bubble(std::string_view text, int options = BubbleText::NONE) const {
        BubbleText& bubble = m_Manager.CreateBubble();
        bubble.SetText(text);
        bubble.options = options;
        bubble.willAppear = [this](BubbleText&) { m_Trace += "willAppear "; };
        bubble.didAppear = [this](BubbleText&) { m_Trace += "didAppear "; };
        bubble.willHide = [this](BubbleText&) { m_Trace += "willHide "; };
        bubble.didHide = [this](BubbleText&) { m_Trace += "didHide "; };
        return bubble;
    }

    static float Opacity(const BubbleText& bubble) {
        return bubble.GetNode().Require<WidgetGroup>().Opacity();
    }
    // Gives the middle of the bubble in screen pixels, the units in which TestBubble and Tap take
    // their points.
    static Vec2 OnScreen(const BubbleText& bubble) {
        return Camera::Main()->WorldToScreen(bubble.GetNode().Require<Box>().WorldRect().Center());
    }
    std::string TakeTrace() { return std::exchange(m_Trace, {}); }

    FakeBoard m_Board;
    // Member initializers run before the constructor's body, so the manager is added before the
    // board is provided and before the camera exists. The constructor runs its frame only after
    // all of them are in place.
    BubbleTextManager& m_Manager = BubbleTextManager::AddTo(Root());
    // Mutable because Bubble is const and its callbacks append here.
    mutable std::string m_Trace;
};

// The table pairs each side with the arrow's turn, its anchor and the bubble's pivot. LEFT breaks
// the pattern: its arrow is anchored at the left, but the bubble pivots on its centre.
TEST_F(BubbleTextTest, TheArrowPointsFromTheSideThatItIsPutOn) {
    using enum BubbleText::ArrowMode;
    const struct {
        BubbleText::ArrowMode mode;
        float rotation;
        Vec2 anchor;
        Vec2 bubblePivot;
    } cases[] = {{TOP, -90, Spot::kTop, Spot::kTop},
                 {RIGHT, 180, Spot::kRight, Spot::kRight},
                 {BOTTOM, 90, Spot::kBottom, Spot::kBottom},
                 {LEFT, 0, Spot::kLeft, Spot::kCenter}};
    BubbleText& bubble = Bubble("Hello");
    const Node& arrow = *bubble.GetNode().Find("Arrow");
    EXPECT_FALSE(arrow.IsActiveSelf());
    for (const auto& [mode, rotation, anchor, bubblePivot] : cases) {
        bubble.SetArrowMode(mode);
        EXPECT_TRUE(arrow.IsActiveSelf());
        EXPECT_EQ(arrow.Rotation(), rotation);
        EXPECT_EQ(arrow.Require<Box>().AnchorMin(), anchor);
        EXPECT_EQ(arrow.Require<Box>().AnchorMax(), anchor);
        EXPECT_EQ(bubble.GetNode().Require<Box>().Pivot(), bubblePivot);
    }
    bubble.SetArrowMode(NONE);
    EXPECT_FALSE(arrow.IsActiveSelf());
    EXPECT_EQ(arrow.Rotation(), 0) << "as it was";
}

TEST_F(BubbleTextTest, TheBoardTapThatOpensABubbleDoesNotCloseItButTheNextOneDoes) {
    Handle<BubbleText> bubble;
    m_Board.BoardTapped().Connect(*this, [&] {
        // Keeps the second tap from opening another bubble, so that it can only close the first.
        if (bubble) return;
        bubble = Bubble("Carrots are ready!", BubbleText::TAPCLOSE);
        bubble->Show(Vec3(1, 2, 0));
    });
    // The bubble is made and shown while this signal is still being raised. It must not take the
    // same tap as the one that closes it.
    m_Board.BoardTapped().Raise();
    RunSeconds(0.3);
    EXPECT_EQ(Opacity(*bubble), 1);
    EXPECT_EQ(bubble->GetNode().WorldPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(TakeTrace(), "willAppear didAppear ");

    m_Board.BoardTapped().Raise();
    // willHide comes within the tap itself, while didHide waits for the end of the fade. After 0.1
    // s the bubble is still partly visible, and after 0.3 s it is destroyed.
    EXPECT_EQ(TakeTrace(), "willHide ");
    RunSeconds(0.1);
    EXPECT_GT(Opacity(*bubble), 0);
    RunSeconds(0.2);
    EXPECT_FALSE(bubble);
    EXPECT_EQ(TakeTrace(), "didHide ");
}

// Goes through the manager's two steps: TestBubble finds the bubble at a screen point, and Action
// then acts on what was found. Both return true for a bubble that stays open, because the tap is
// used up either way.
TEST_F(BubbleTextTest, ATapOnABubbleBelongsToItButClosesOnlyOneThatAsksForIt) {
    BubbleText& stays = Bubble("Stays");
    stays.Show(Vec3(-2, 0, 0));
    const Handle<BubbleText> closes =
        Bubble("Closes", BubbleText::TAPCLOSE_SELF | BubbleText::AUTOUPDATE_POSITION);
    closes->Show(Vec3(2, 0, 0));
    RunSeconds(0.3);
    // Drops what the two bubbles wrote while they appeared, so that the last check sees only what
    // the taps caused.
    TakeTrace();

    EXPECT_TRUE(m_Manager.TestBubble(OnScreen(stays)));
    EXPECT_TRUE(m_Manager.Action());
    RunSeconds(0.3);
    EXPECT_TRUE(stays.IsLive());

    // It is put back on its point in every frame, and the board's taps leave it alone.
    closes->GetNode().SetWorldPosition(Vec3(0, -3, 0));
    RunFrames();
    EXPECT_EQ(closes->GetNode().WorldPosition(), Vec3(2, 0, 0));
    m_Board.BoardTapped().Raise();
    EXPECT_TRUE(m_Manager.TestBubble(OnScreen(*closes)));
    EXPECT_TRUE(m_Manager.Action());
    RunSeconds(0.3);
    EXPECT_FALSE(closes);

    // No bubble lies at this point, so the Action that follows has nothing to act on and must not
    // reuse the bubble found before.
    EXPECT_FALSE(m_Manager.TestBubble({5, 5}));
    EXPECT_FALSE(m_Manager.Action());
    // Just one pair, from the bubble that closed. The one that stays has added nothing.
    EXPECT_EQ(TakeTrace(), "willHide didHide ");
}

// Uses the real mouse path in place of TestBubble and Action. Both TAPCLOSE and TAPCLOSE_SELF
// close on a tap on the bubble; without either it stays and calls nothing.
TEST_F(BubbleTextTest, ATapOnTheBubbleItselfClosesItAsATapOnTheBoardWould) {
    struct Case {
        int options;
        bool closes;
    };
    for (const Case& c : {Case{BubbleText::TAPCLOSE_SELF, true}, Case{BubbleText::TAPCLOSE, true},
                          Case{BubbleText::NONE, false}}) {
        const Handle<BubbleText> bubble = Bubble("Tap me", c.options);
        bubble->Show(Vec3(0, 0, 0));
        RunSeconds(0.3);
        TakeTrace();
        Tap(OnScreen(*bubble));
        RunSeconds(0.3);
        EXPECT_EQ(!bubble, c.closes) << c.options;
        EXPECT_EQ(TakeTrace(), c.closes ? "willHide didHide " : "") << c.options;
        if (bubble) bubble->Hide(false, true);
        RunFrames();
    }
}

TEST_F(BubbleTextTest, ASequenceShowsItsTextsFromTheStartIndexAndLoopsOnlyWhenAsked) {
    // Seconds until the bubble's opacity meets `wanted`.
    const auto secondsUntil = [](const Handle<BubbleText>& bubble, auto wanted) {
        double seconds = 0;
        // The limit of 20 s turns a bubble that never gets there into a failed check instead of an
        // endless loop. A bubble that has gone also ends the wait.
        while (bubble && !wanted(Opacity(*bubble)) && seconds < 20) {
            RunFrames();
            seconds += kStep;
        }
        return seconds;
    };
    for (const bool loop : {false, true}) {
        const Handle<BubbleText> bubble = Bubble("", loop ? BubbleText::LOOP : BubbleText::NONE);
        bubble->texts = {"One", "Two", "Three"};
        // The index counts from 0, so the sequence begins with "Two". Without LOOP it ends after
        // "Three", which makes two steps; with LOOP a third step wraps round to "One".
        bubble->startIndex = 1;
        bubble->contentDuration = 8;
        bubble->pauseDuration = 3;
        bubble->Show(Vec3());
        std::vector<std::string> seen;
        for (int step = 0; step < (loop ? 3 : 2); ++step) {
            if (step > 0) {
                // The next text begins 3 s after the last began to fade.
                EXPECT_NEAR(secondsUntil(bubble, [](float opacity) { return opacity > 0; }), 2.8, 0.1);
            }
            EXPECT_NEAR(secondsUntil(bubble, [](float opacity) { return opacity == 1; }), 0.2, 0.1);
            seen.push_back(*bubble->Text());
            EXPECT_NEAR(secondsUntil(bubble, [](float opacity) { return opacity < 1; }), 8, 0.1);
            EXPECT_NEAR(secondsUntil(bubble, [](float opacity) { return opacity == 0; }), 0.2, 0.1);
        }
        // Longer than the pause, so by now a loop has gone on to its next text and a plain
        // sequence has ended.
        RunSeconds(3.5);
        if (loop) {
            EXPECT_THAT(seen, ElementsAre("Two", "Three", "One"));
            EXPECT_TRUE(bubble);
        } else {
            EXPECT_THAT(seen, ElementsAre("Two", "Three"));
            EXPECT_FALSE(bubble);
        }
        // The callbacks belong to the whole sequence and not to each text, so willAppear comes
        // once however many texts were shown. The loop has not ended and so has no hide calls.
        EXPECT_EQ(TakeTrace(), loop ? "willAppear " : "willAppear willHide didHide ") << "no didAppear";
    }
}

TEST_F(BubbleTextTest, ABubbleWithADelayAndATimeFadesInAndOutOnTime) {
    const Handle<BubbleText> bubble = Bubble("Soon");
    // A delay of 1 s and a time of 5 s. With a fade of about 0.2 s the bubble is full at 1.2 s and
    // begins to fade at 6.2 s, which is why the checks fall at 6.15 s and 6.3 s.
    bubble->Show(Vec3(), 1, 5);
    RunSeconds(0.95);
    EXPECT_EQ(Opacity(*bubble), 0);
    RunSeconds(0.3);
    EXPECT_EQ(Opacity(*bubble), 1);
    RunSeconds(4.9);  // 6.15 s after the show
    EXPECT_EQ(Opacity(*bubble), 1);
    RunSeconds(0.15);
    EXPECT_LT(Opacity(*bubble), 1);
    RunSeconds(0.3);
    EXPECT_FALSE(bubble);
}

TEST_F(BubbleTextTest, AContentTakesThePlaceOfTheTextAndATextNeverShrinksTheBubble) {
    BubbleText& bubble = Bubble("A longer first line of text");
    RunFrames();
    const Vec2 size = bubble.GetNode().Require<Box>().Size();
    bubble.SetText("Short");
    RunFrames();
    // The shorter text has had its frame of layout, and the box still keeps the size of the longer
    // one.
    EXPECT_EQ(bubble.GetNode().Require<Box>().Size(), size);

    Node& content = AddBox(Root(), "Gift").SetSize({200, 150}).GetNode();
    bubble.SetContent(&content);
    // Once a content is set, a text is dropped: Text() gives nothing, and the hidden label still
    // holds "Short".
    bubble.SetText("Ignored");
    EXPECT_EQ(bubble.Text(), std::nullopt);
    EXPECT_EQ(content.Parent(), &bubble.GetNode());
    EXPECT_FALSE(bubble.GetNode().Find("Text")->IsActiveSelf());
    EXPECT_EQ(bubble.GetNode().Find("Text")->Require<Label>().Text(), "Short");
}

TEST_F(BubbleTextTest, HidingAllBubblesTwiceLosesNone) {
    std::vector<Handle<BubbleText>> bubbles;
    for (const char* text : {"One", "Two"}) {
        bubbles.emplace_back(Bubble(text));
        bubbles.back()->Show(Vec3());
    }
    m_Manager.HideAllBubble();
    // The second call meets bubbles that are already hidden. It must still leave them known to the
    // manager, or the show below would not bring them back.
    m_Manager.HideAllBubble();
    for (const auto& bubble : bubbles) EXPECT_FALSE(bubble->GetNode().IsActiveSelf());
    m_Manager.ShowAllHiddenBubble();
    for (const auto& bubble : bubbles) EXPECT_TRUE(bubble->GetNode().IsActiveSelf());
    // Nothing is hidden any more, and showing again must not log an error.
    m_Manager.ShowAllHiddenBubble();
    EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());
}

TEST_F(BubbleTextTest, ABubbleOverAnOwnerAtASideOfTheScreenMovesInAndItsArrowLeansBackToTheOwner) {
    const Camera& camera = *Camera::Main();
    // Turns a node's world rectangle into screen pixels, so that it can be compared with the
    // screen's edges and the owner's point.
    const auto onScreen = [&camera](const Node& node) {
        const Rect world = node.Require<Box>().WorldRect();
        return Rect{camera.WorldToScreen(world.min), camera.WorldToScreen(world.max)};
    };
    const Vec2 screen(Service<Screen>().Size());
    // Owners 2 pixels from the left edge, in the middle, and 2 pixels from the right edge. A
    // bubble centred on the first or last would stick out of the screen.
    for (const float x : {2.0f, screen.x * 0.5f, screen.x - 2}) {
        BubbleText& bubble = Bubble("A gift for you: a whole basket of ripe red apples");
        bubble.SetArrowMode(BubbleText::ArrowMode::BOTTOM);
        const Vec2 owner(x, screen.y * 0.3f);
        bubble.Show(Vec3(camera.ScreenToWorld(owner), 0));
        RunSeconds(0.5);
        const Rect frame = onScreen(bubble.GetNode());
        const Rect arrow = onScreen(*bubble.GetNode().Find("Arrow"));
        EXPECT_GE(frame.min.x, 0) << x;
        EXPECT_LE(frame.max.x, screen.x) << x;
        EXPECT_GE(arrow.min.x, frame.min.x) << x;
        EXPECT_LE(arrow.max.x, frame.max.x) << x;
        if (x == screen.x * 0.5f) {
            EXPECT_NEAR(frame.Center().x, x, 1) << "in the middle it stays on its point";
            EXPECT_NEAR(arrow.Center().x, x, 1);
        } else {
            // At the sides the arrow has to be less than half as far from the owner as the
            // bubble's centre is. If the centre ends up 200 pixels away, the arrow must be within
            // 100.
            EXPECT_LT(std::abs(arrow.Center().x - x), std::abs(frame.Center().x - x) * 0.5f) << x;
        }
        bubble.Hide(false, true);
    }
}

// Stands in for the help that asks bubbles to keep away. A test changes `clear` directly, and no
// signal announces it.
class FakeHelp final : public Object, public BubbleKeepClear {
public:
    std::vector<Rect> KeepClear() const override { return clear; }
    std::vector<Rect> clear;
};

TEST_F(BubbleTextTest, OverWhatHelpPointsAtABubbleFadesAndLetsTheTapThroughUntilTheArrowHasGone) {
    FakeHelp help;
    Port<BubbleKeepClear>::Provide(help);
    BubbleText& bubble = Bubble("A gift", BubbleText::TAPCLOSE_SELF);
    bubble.Show(Vec3(0, 0, 0));
    RunSeconds(0.5);
    ASSERT_EQ(Opacity(bubble), 1);
    const Vec2 middle = OnScreen(bubble);

    // The rectangle is in world units and covers the whole bubble, so the bubble has to give way
    // wherever it is tapped.
    help.clear = {bubble.GetNode().Require<Box>().WorldRect()};
    RunFrames();
    EXPECT_LT(Opacity(bubble), 0.5f);
    EXPECT_FALSE(m_Manager.TestBubble(middle)) << "the tap is help's";
    // An arrow elsewhere leaves it be.
    help.clear = {Rect{{50, 50}, {51, 51}}};
    RunFrames();
    EXPECT_EQ(Opacity(bubble), 1);
    EXPECT_TRUE(m_Manager.TestBubble(middle));
}

TEST_F(BubbleTextTest, TheLayerFollowsTheScreensShapeAndTheFishingMode) {
    const auto worldSize = [this] {
        // The box is measured in the layer's own units, so its scale has to be applied to compare
        // sizes in the world.
        return m_Manager.GetNode().Require<Box>().Size() * m_Manager.GetNode().Scale();
    };
    RunFrames();
    EXPECT_NEAR(worldSize().x, 19.2f, 1e-4);
    EXPECT_NEAR(worldSize().y, 8.1f, 1e-4);

    Service<Screen>().Resize({1080, 1920});
    RunFrames();
    EXPECT_NEAR(worldSize().x, 8.1f, 1e-4);

    m_Manager.fishReferenceScale = 0.02f;
    m_Board.fishing = true;
    // The flag alone announces nothing. Raising the signal applies the new scale at once, as no
    // frame runs before the check.
    m_Board.ModeChanged().Raise();
    EXPECT_EQ(m_Manager.GetNode().Scale(), Vec2(0.02f, 0.02f));
    // The box has to be resized along with the scale: at 0.02, a height of 19.2 takes 960 units.
    EXPECT_NEAR(worldSize().y, 19.2f, 1e-4);
}

}  // namespace
}  // namespace quoffles
