/*
 * Steps an Animator on a "puppet" node through three small clips and judges it mainly by one trace
 * string. Raised events are appended by name and state exits as "-name", so a single comparison
 * proves both which callbacks ran and in what order. The fixture wires states, transitions and
 * handlers once; the tests then set parameters or play states and advance the engine.
 */
#include "engine/animation/animator.h"

#include "engine/runtime/time.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        m_Animator.AddState("idle", AnimationClip(1).Looping())
            .AddState("walk", AnimationClip(0.5f).Looping().Event(0, "left").Event(0.25f, "right"))
            .AddState("wave", AnimationClip(1)
                                  .Track<float>({{0, 0}, {0.5f, 40, Ease::Linear}, {1, 10, Ease::Linear}},
                                                [this](float arm) { m_Arm = arm; })
                                  .Event(0.25f, "hello")
                                  .Event(1, "done"))
            .AddTransition({.to = "wave", .trigger = "Greet"})
            .AddTransition({.from = "wave", .to = "idle", .atEnd = true})
            .AddTransition({.from = "idle", .to = "walk", .parameters = {{"Move", true}}})
            .AddTransition({.from = "walk", .to = "idle", .parameters = {{"Move", false}}});
        m_Animator.evEvent.Connect(*this, [this](const std::string& name) { m_Trace += name + " "; });
        m_Animator.evStateExited.Connect(*this,
                                         [this](const std::string& name) { m_Trace += "-" + name + " "; });
    }

    Animator& m_Animator = Root().AddChild("puppet").Add<Animator>();
    float m_Arm = 0;
    std::string m_Trace;
};

TEST_F(AnimatorTest, FollowsParametersAndTriggersAndRaisesEachEventOnce) {
    m_Animator.Set("Move", true);
    // Walk loops every 0.5 s with events at 0 and 0.25 s, so 0.9 s gives left, right, left, right
    // and stops short of the fifth event at 1 s.
    RunSeconds(0.9);
    m_Animator.SetTrigger("Greet");
    m_Animator.Set("Move", false);
    RunSeconds(3);
    EXPECT_EQ(m_Trace, "-idle left right left right -walk hello done -wave ");
    EXPECT_EQ(m_Animator.CurrentState(), "idle");
    EXPECT_NEAR(m_Arm, 10, 1e-3);
}

TEST_F(AnimatorTest, PlaysFromANormalisedTimeAndFreezesAtSpeedZero) {
    // 0.75 lies midway between the keys 40 at 0.5 s and 10 at 1 s, so the arm is at 25 before any
    // frame runs. The skipped "hello" at 0.25 s is not raised.
    m_Animator.Play("wave", 0.75f);
    EXPECT_FLOAT_EQ(m_Arm, 25);

    m_Animator.SetSpeed(0);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(m_Animator.NormalizedTime(), 0.75f);

    m_Animator.SetSpeed(1);
    RunSeconds(1);
    EXPECT_EQ(m_Trace, "-idle done -wave ");
    EXPECT_THROW(m_Animator.Play("dance"), std::invalid_argument);
}

TEST_F(AnimatorTest, AnEventMayRestartItsStateWhileTimeStandsStill) {
    // Each restart makes the event at time 0 due again. Two frames must give just two lefts, not
    // an endless loop, and restarting the same state reports no exit.
    m_Animator.evEvent.Connect(*this, [this](const std::string&) { m_Animator.Play("walk"); });
    m_Animator.Set("Move", true);
    m_Animator.Play("walk");
    Time::SetScale(0);
    RunFrames(2);
    EXPECT_EQ(m_Trace, "-idle left left ");
}

TEST_F(AnimatorTest, AnEventMayHideItsNodeWhichStartsAfresh) {
    m_Animator.evEvent.Connect(*this, [this](const std::string&) { m_Animator.GetNode().SetActive(false); });
    m_Animator.Set("Move", true);
    m_Animator.Play("wave");
    RunSeconds(2);
    m_Animator.GetNode().SetActive(true);
    // Idle would leave for walk if Move were still true, so ending in idle shows that hiding
    // resets the parameters too.
    RunSeconds(2);
    EXPECT_EQ(m_Trace, "-idle hello ");
    EXPECT_EQ(m_Animator.CurrentState(), "idle");
}

}  // namespace
}  // namespace quoffles
