/*
 * Starts fades, moves, scales, shakes and punches on nodes, lets frames pass, and reads the values
 * midway and at the end. Fades and scales sit on their node as components and leave it when done,
 * so counting them tells whether an effect is over. RunUntil measures how long something takes,
 * and callbacks show that an end was reported once, or not at all.
 */
#include "engine/runtime/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_group.h"
#include "tests/support/widget_test.h"
#include "ui/effects/fade.h"
#include "ui/effects/move.h"
#include "ui/effects/scale.h"
#include "ui/effects/shake.h"

namespace quoffles {
namespace {

using testing::FloatNear;

class TweensTest : public WidgetTest {
protected:
    /// Runs frames until `done` or `seconds` have passed; gives the seconds that it took.
    static double RunUntil(const std::function<bool()>& done, double seconds = 5) {
        // The limit turns an effect that never ends into a wrong time instead of an endless loop.
        // The condition is asked before each frame, so one that holds already gives 0.
        const double start = Time::Now();
        while (!done() && Time::Now() - start < seconds) RunFrames();
        return Time::Now() - start;
    }

    template <class T>
    static int CountOn(const Node& node) {
        return static_cast<int>(node.GetAll<T>().size());
    }
};

TEST_F(TweensTest, AFadeWaitsForItsDelayThenReachesItsTargetAndCallsBackOnce) {
    Image& image = AddWidget<Image>(Ui(), "icon");
    image.SetColor(Color::Hex(0x336699));
    int calls = 0;
    // No starting value is given, so the fade goes from the present alpha of 1 to 0.2, in one
    // second after a delay of 0.5.
    Fade::CreateFade(image, 0.2f, 1.0f, 0.5f, [&calls] { ++calls; });
    RunSeconds(0.45);
    EXPECT_EQ(image.GetColor().a, 1) << "untouched during the delay";
    RunSeconds(0.5);
    // 0.95 seconds have passed, 0.5 of them delay, so the fade is 0.45 done: 1 - 0.8 * 0.45 =
    // 0.64.
    EXPECT_THAT(image.GetColor().a, FloatNear(1 - 0.8f * 0.45f, 0.03f));
    // Delay and fade make 1.5 seconds, of which 0.95 are gone: 0.55 remain, give or take a frame.
    EXPECT_THAT(RunUntil([&calls] { return calls > 0; }), testing::DoubleNear(0.55, kStep));
    EXPECT_EQ(image.GetColor(), Color::Hex(0x336699, 0.2f)) << "the colour itself is kept";
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(CountOn<Fade>(image.GetNode()), 0);
}

TEST_F(TweensTest, TwoFadesOnOneNodeBothRunToTheirEnds) {
    WidgetGroup& group = AddWidget<WidgetGroup>(Ui(), "card");
    group.SetOpacity(0);
    std::string finished;
    Fade::CreateFade(group, 1, 0.5f, 0, [&finished] { finished += "in "; });
    RunSeconds(0.2);
    // This form names both ends, from 1 to 0. It starts at 0.2 seconds, while the first fade runs
    // until 0.5, and ends at 0.7, so its 0 is the value that stays.
    Fade::CreateFade(group, 1, 0, 0.5f, 0, [&finished] { finished += "out "; });
    RunSeconds(1);
    EXPECT_EQ(finished, "in out ");
    EXPECT_EQ(group.Opacity(), 0);
}

TEST_F(TweensTest, AnEffectWhoseNodeIsDestroyedNeverCallsBack) {
    Node& icon = AddBox(Ui(), "icon").GetNode();
    int calls = 0;
    Move::CreateLinear(icon, {100, 0, 0}, 0.5f, [&calls](Node&) { ++calls; });
    Scale::CreateScale(icon, {2, 2}, 0.5f, [&calls](Node&) { ++calls; });
    RunSeconds(0.2);
    // Both effects are 0.2 seconds into their 0.5 here; the second that follows would give them
    // time to call back.
    icon.Destroy();
    RunSeconds(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweensTest, ACurvedMoveBendsTowardItsMiddlePointAndEndsFlat) {
    // At 0.5 the three points weigh 1/4, 1/2 and 1/4: x is 0 + 1 + 1 = 2 and y is 0 + 1 + 0 = 1.
    // The depth comes out as 0 although every point has 5.
    EXPECT_EQ(Move::QuadraticBezier({0, 0, 5}, {2, 2, 5}, {4, 0, 5}, 0.5f), Vec3(2, 1, 0));
    EXPECT_EQ(Move::QuadraticBezier({0, 0, 5}, {2, 2, 5}, {4, 0, 5}, 0), Vec3(0, 0, 0));

    Node& world = Root().AddChild("world");
    Node& coin = world.AddChild("coin");
    coin.SetPosition(Vec3(0, 0, 5));
    Node* moved = nullptr;
    Move::CreateBezier(coin, {400, 0, 5}, {200, 200, 5}, 1, [&moved](Node& node) { moved = &node; });
    RunSeconds(0.5);
    // Along this curve x is 400t and y is 400t(1 - t). Near the middle y hardly changes, hence its
    // tighter tolerance.
    EXPECT_THAT(coin.Position().x, FloatNear(200, 8));
    EXPECT_THAT(coin.Position().y, FloatNear(100, 2));
    EXPECT_EQ(coin.Position().z, 0);
    RunSeconds(0.6);
    EXPECT_EQ(moved, &coin);
    EXPECT_EQ(coin.Position(), Vec3(400, 0, 0));
}

TEST_F(TweensTest, AMoveFollowsATargetThatMovesOnTheWay) {
    Node& world = Root().AddChild("world");
    Node& coin = world.AddChild("coin");
    Node& counter = world.AddChild("counter");
    counter.SetPosition(Vec3(100, 100, 0));
    Move::CreateBezier(coin, counter, {0, 100, 0}, 0.5f);
    Node& leaf = world.AddChild("leaf");
    Move::CreateLinear(leaf, {-50, 0, 2}, 0.5f);
    RunSeconds(0.3);
    // The move has 0.2 seconds left. It was given the node, not a point, so it must end at the
    // counter's new place.
    counter.SetPosition(Vec3(300, 50, 0));
    RunSeconds(0.3);
    EXPECT_EQ(coin.Position(), Vec3(300, 50, 0));
    EXPECT_EQ(leaf.Position(), Vec3(-50, 0, 2)) << "a straight move keeps its depth";
}

TEST_F(TweensTest, AScaleFollowsItsCurvePastTheTargetAndSettlesOnIt) {
    for (const EasingCurve& curve : {EasingCurve(Ease::OutElastic), EasingCurve::Spring()}) {
        Node& badge = AddBox(Ui(), "badge").GetNode();
        badge.SetScale({0.5f, 0.5f});
        Scale::CreateScale(badge, {1, 2}, 1, {}, curve);
        float highest = 0;
        // The condition also samples: it keeps the greatest height seen before each frame, until
        // the scale has removed itself.
        RunUntil([&] {
            highest = std::max(highest, badge.Scale().y);
            return badge.GetAll<Scale>().empty();
        });
        // The target height is 2, so only a curve that overshoots gets past 2.05.
        EXPECT_GT(highest, 2.05f);
        EXPECT_EQ(badge.Scale(), Vec2(1, 2));
    }
    Node& plain = AddBox(Ui(), "plain").GetNode();
    Scale::CreateScale(plain, {3, 3}, 1);
    RunSeconds(0.5);
    EXPECT_THAT(plain.Scale().x, FloatNear(2, 0.07f)) << "linear by default";
}

TEST_F(TweensTest, ASecondShakeProlongsTheFirstAndTheStartingPlaceComesBack) {
    Node& board = Root().AddChild("board");
    board.SetPosition(Vec3(10, 20, 0));
    Shake& shake = board.Add<Shake>(5);
    shake.RunShake(1);
    RunSeconds(0.5);
    EXPECT_NE(board.Position(), Vec3(10, 20, 0));
    EXPECT_LE(std::abs(board.Position().x - 10), 5);
    EXPECT_LE(std::abs(board.Position().y - 20), 5);
    // The first shake has 0.5 seconds left. The wait below is 2 and not 2.5, so the new time is
    // not added to the old.
    Shake::Send(Root(), 2, true);
    EXPECT_THAT(RunUntil([&shake] { return !shake.IsShaking(); }), testing::DoubleNear(2, kStep));
    // This is the place from before the first shake, not the displaced one where the second found
    // the board.
    EXPECT_EQ(board.Position(), Vec3(10, 20, 0));

    Box& box = AddBox(Ui(), "panel").Pin(Spot::kTop, {0, -40});
    Shake& panel = box.GetNode().Add<Shake>();
    panel.RunShakeEx(0.3f, true);
    RunSeconds(0.1);
    // A widget is checked by its anchored position, which must come back to the pinned offset.
    EXPECT_NE(box.AnchoredPosition(), Vec2(0, -40));
    RunSeconds(0.3);
    EXPECT_EQ(box.AnchoredPosition(), Vec2(0, -40));
}

TEST_F(TweensTest, APunchSwingsTheScaleAndLeavesItWhereItWas) {
    Node& counter = AddBox(Ui(), "counter").GetNode();
    // The handle is kept so that the test can ask later whether the punch is over.
    const Tween punch = TweenFx::Punch(counter);
    RunSeconds(0.1);
    EXPECT_NE(counter.Scale(), Vec2(1, 1));
    RunSeconds(0.3);
    EXPECT_FALSE(punch.IsAlive());
    EXPECT_EQ(counter.Scale(), Vec2(1, 1));
}

}  // namespace
}  // namespace quoffles
