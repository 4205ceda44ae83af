/*
 * Plays motions on a "card" node and checks where they leave it, which calls they make and how
 * their tasks end. Calls append letters to a shared string, so its contents give both count and
 * order. Most tests advance the engine by frames or seconds and then look; others await the
 * tween's Finished task, which succeeds on completion and throws TaskCancelled when the tween was
 * stopped.
 */
#include "engine/animation/tween.h"

#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

class TweenTest : public EngineTest {
protected:
    Motion Note(char letter) {
        return Motion::Call([this, letter] { m_Calls += letter; });
    }

    Node& m_Node = Root().AddChild("card");
    std::string m_Calls;
};

TEST(Easing, CurvesHaveTheirStandardValues) {
    // Values follow from the usual formulas: InQuart at 0.5 is 0.5^4 = 0.0625, and OutExpo at 0.2
    // is 1 - 2^-2 = 0.75. OutBack and OutElastic overshoot, so results above 1 are right.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InSine, 0.5f, 0.2929f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuart, 0.5f, 0.0625f},   {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.2f, 0.75f},       {Ease::OutCirc, 0.2f, 0.6f},      {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::OutElastic, 0.1f, 1.25f},    {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const auto& [ease, t, value] : cases)
        EXPECT_NEAR(Eased(ease, t), value, 1e-4) << static_cast<int>(ease);
}

TEST_F(TweenTest, EachMotionOfASequenceStartsWhereTheLastEnded) {
    const Tween tween =
        Tween::Play(m_Node, Motion::Sequence({
                                Motion::Together({Motion::MoveTo(m_Node, {10, 0}, 1, Ease::Linear),
                                                  Motion::RotateTo(m_Node, 90, 0.5f)}),
                                Note('a'),
                                Motion::MoveTo(m_Node, {10, 20}, 1, Ease::Linear),
                                Note('b'),
                            }));
    RunSeconds(0.5);
    EXPECT_NEAR(m_Node.Position().x, 5, 1e-3);
    EXPECT_EQ(m_Node.Rotation(), 90);

    // Half of the first move is done here, and the 5 s pause must add nothing. One more second
    // makes 1.5 s in all: the first move and 'a' are over, and the second move is halfway to y =
    // 20.
    tween.SetPaused(true);
    RunSeconds(5);
    tween.SetPaused(false);
    RunSeconds(1);
    EXPECT_NEAR(m_Node.Position().y, 10, 1e-3);
    EXPECT_EQ(m_Calls, "a");

    Await(tween.Finished());
    EXPECT_EQ(m_Node.Position(), Vec3(10, 20, 0));
    EXPECT_EQ(m_Calls, "ab");
}

TEST_F(TweenTest, CompletingMakesEveryCallAndUndoesPunchesAndShakes) {
    const Tween tween =
        Tween::Play(m_Node, Motion::Sequence({
                                Motion::Together({Motion::PunchScale(m_Node, {0.2f, 0.2f}, 1),
                                                  Motion::ShakePosition(m_Node, 3, 1)}),
                                Motion::Repeat(Motion::Sequence({Motion::Rest(0.1f), Note('r')}), 3),
                            }));
    // Early on, the punch stands at its full 0.2 above scale 1 and the shake is 3 units from the
    // origin. Completing must bring both back exactly and still make the three calls in order.
    RunFrames(3);
    EXPECT_NEAR(m_Node.Scale().x, 1.2f, 1e-3);
    EXPECT_NEAR(glm::length(m_Node.Position()), 3, 1e-2);

    tween.Complete();
    EXPECT_EQ(m_Node.Scale(), Vec2(1, 1));
    EXPECT_EQ(m_Node.Position(), Vec3());
    EXPECT_EQ(m_Calls, "rrr");
    EXPECT_TRUE(tween.Finished().Succeeded());
}

TEST_F(TweenTest, NothingMoreRunsOnceItIsStoppedFromInside) {
    // Three ways to stop from inside a call: kill the owner's tweens, destroy the owner, or throw.
    // In each case the following 'x' must not run and the awaited task is cancelled; the thrown
    // error alone reaches the log.
    const std::vector<std::function<void(Node&)>> ways = {
        [](Node& owner) { Tween::KillAll(owner); },
        [](Node& owner) { owner.DestroyNow(); },
        [](Node&) { throw std::runtime_error("refused"); },
    };
    for (const auto& stop : ways) {
        Node& owner = Root().AddChild("owner");
        const Tween tween = Tween::Play(owner, Motion::Repeat(Motion::Sequence({
                                                   Motion::Rest(0.01f),
                                                   Motion::Call([&] { stop(owner); }),
                                                   Note('x'),
                                               })));
        EXPECT_THROW(Await(tween.Finished()), TaskCancelled);
    }
    EXPECT_EQ(m_Calls, "");
    EXPECT_THAT(TakeLog(LogType::Exception), testing::ElementsAre("refused"));
}

TEST_F(TweenTest, WhatAMotionCapturedMayUseTweensAsItIsFreed) {
    // Serves as a shared_ptr deleter, which runs even though the pointer is null, once the last
    // copy of the motion's capture is gone. It therefore kills and plays tweens while the system
    // is still freeing one. KillAll names the fixture, which owns neither tween, so 'a' is still
    // expected.
    const auto playAgain = [this](void*) {
        Tween::KillAll(*this);
        Tween::Play(m_Node, Note('b'));
    };
    Tween::Play(m_Node, Motion::Call([guard = std::shared_ptr<void>(nullptr, playAgain)] {}));
    Tween::Play(m_Node, Motion::Sequence({Motion::Rest(0.05f), Note('a')}));
    RunFrames(2);
    EXPECT_EQ(m_Calls, "ab");
}

}  // namespace
}  // namespace quoffles
