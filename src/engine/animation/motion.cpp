/*
 * Builds motions as recipes: a duration, and a function that begins a run and returns a step to be
 * called with the seconds passed. Starting values are read when a run begins, so one recipe can
 * run again from wherever its node then is. Sequence, Together and Repeat drive inner motions
 * through Run. Motions on a node hold a handle and check it before each use.
 */
#include "engine/animation/motion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/scene/node.h"

namespace quoffles {
namespace {

template <class T>
Motion NodeTo(Handle<Node> node, T (*get)(const Node&), void (Node::*set)(T), T to, float seconds,
              Ease ease) {
    // If the node is gone, the target stands in for the starting value and the setter does
    // nothing, so the motion still runs out its time.
    return Motion::To<T>([=] { return node ? get(*node) : to; }, to, seconds, ease,
                         [=](T value) {
                             if (node) (node.Get()->*set)(value);
                         });
}

Vec2 PositionOf(const Node& node) {
    return node.Position();
}

Vec2 ScaleOf(const Node& node) {
    return node.Scale();
}

// At least 2, so that a swing has one turn or more. Half a second at a vibrato of 10 gives 5
// swings, with 4 turns between them.
int SwingCount(float seconds, int vibrato) {
    return std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
}

/// The point at progress `t` on a path from zero through `turns` and back to zero.
Vec2 Swing(const std::vector<Vec2>& turns, float t) {
    // With 4 turns there are 5 legs; at t = 0.5 `along` is 2.5, halfway from the second turn to
    // the third.
    const float along = t * static_cast<float>(turns.size() + 1);
    const auto leg = static_cast<std::size_t>(along);
    // Index 0 and those past the last turn give zero, which makes the path start and end at rest,
    // also at t = 1.
    const auto turn = [&](std::size_t i) { return i > 0 && i <= turns.size() ? turns[i - 1] : Vec2(); };
    return Lerp(turn(leg), turn(leg + 1), Eased(Ease::InOutSine, along - static_cast<float>(leg)));
}

/// One motion inside another, which sees to it that it is begun once and ended exactly.
struct Run {
    Motion::Step step;
    bool done = false;

    void Advance(const Motion& motion, double seconds, const Motion::Wanted& wanted) {
        if (done || !wanted()) return;
        // Begun only when its turn comes, so a later motion in a sequence reads its starting
        // values after the earlier ones have finished.
        if (!step) step = motion.Begin(wanted);
        done = Time::HasReached(seconds, motion.Duration());
        // The last step gets the exact duration and not the overshoot of a late frame, so the
        // motion lands on its end value.
        step(done ? motion.Duration() : std::max(seconds, 0.0));
    }
};

}  // namespace

// Negative and NaN durations become 0.
Motion::Motion(double seconds, std::function<Step(const Wanted&)> begin)
    : m_Duration(seconds > 0 ? seconds : 0), m_Begin(std::move(begin)) {}

Motion Motion::Progress(float seconds, std::function<std::function<void(float)>()> begin) {
    return {seconds, [seconds, begin = std::move(begin)](const Wanted&) {
                return [seconds, show = begin()](double now) {
                    // A motion without length shows its end at once, which also avoids a division
                    // by zero.
                    show(seconds > 0 ? static_cast<float>(now / seconds) : 1);
                };
            }};
}

Motion Motion::MoveTo(Node& node, Vec2 position, float seconds, Ease ease) {
    return NodeTo<Vec2>(node, PositionOf, &Node::SetPosition, position, seconds, ease);
}

Motion Motion::ScaleTo(Node& node, Vec2 scale, float seconds, Ease ease) {
    return NodeTo<Vec2>(node, ScaleOf, &Node::SetScale, scale, seconds, ease);
}

Motion Motion::RotateTo(Node& node, float degrees, float seconds, Ease ease) {
    const auto rotation = [](const Node& turning) { return turning.Rotation(); };
    return NodeTo<float>(node, rotation, &Node::SetRotation, degrees, seconds, ease);
}

Motion Motion::PunchScale(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    const int swings = SwingCount(seconds, vibrato);
    std::vector<Vec2> turns;
    for (int i = 0; i < swings - 1; ++i) {
        // With 5 swings the turns fade through 1, 0.8, 0.6 and 0.4. Odd ones go the other way,
        // scaled by elasticity, so an elasticity of 0 only swings back to rest.
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(swings);
        turns.push_back(punch * fade * (i % 2 == 0 ? 1 : -elasticity));
    }
    return Progress(seconds, [turns, target = Handle(node)] {
        return [=, rest = target ? ScaleOf(*target) : Vec2()](float t) {
            // Set from the resting scale and not added to the current one, so steps do not pile up
            // and the end is the scale it began with.
            if (target) target->SetScale(rest + Swing(turns, t));
        };
    });
}

Motion Motion::ShakePosition(Node& node, float strength, float seconds, int vibrato, float randomness) {
    return Progress(seconds, [=, target = Handle(node)] {
        // The turns are drawn when a run begins, so each round of a repeated shake differs.
        const int swings = SwingCount(seconds, vibrato);
        std::vector<Vec2> turns;
        float degrees = Service<Random>().Range(0.0f, 360.0f);
        for (int i = 0; i < swings - 1; ++i) {
            const float fade = 1 - static_cast<float>(i) / static_cast<float>(swings);
            // The x axis of a turned and scaled transform is a vector of that length in that
            // direction.
            turns.push_back(Affine::From({}, degrees, Vec2(strength * fade)).xAxis);
            // Half a circle on, give or take the randomness, so successive turns lie on roughly
            // opposite sides. A randomness of 0 shakes along one line.
            degrees += 180 + Service<Random>().Range(-randomness, randomness);
        }
        return [=, rest = target ? PositionOf(*target) : Vec2()](float t) {
            if (target) target->SetPosition(rest + Swing(turns, t));
        };
    });
}

Motion Motion::Rest(float seconds) {
    return {seconds, [](const Wanted&) { return [](double) {}; }};
}

Motion Motion::Call(std::function<void()> action) {
    // With no duration it is done at its first step inside a Run, so the action is called once for
    // each time it is begun there.
    return {0, [action = std::move(action)](const Wanted&) { return [action](double) { action(); }; }};
}

Motion Motion::Sequence(std::vector<Motion> motions) {
    double total = 0;
    for (const Motion& motion : motions) total += motion.Duration();

    return {total, [motions = std::move(motions)](const Wanted& wanted) {
                return
                    [motions, wanted, run = Run(), index = std::size_t(), start = 0.0](double now) mutable {
                        // Goes on to the next motion within the same call and hands it the time
                        // left over. For lengths of 0.2 and 0.3, a call at 0.25 ends the first and
                        // steps the second to 0.05.
                        for (; index < motions.size(); ++index) {
                            run.Advance(motions[index], now - start, wanted);
                            if (!run.done) return;
                            start += motions[index].Duration();
                            run = {};
                        }
                    };
            }};
}

Motion Motion::Together(std::vector<Motion> motions) {
    double longest = 0;
    for (const Motion& motion : motions) longest = std::max(longest, motion.Duration());

    return {longest, [motions = std::move(motions)](const Wanted& wanted) {
                return [motions, wanted, runs = std::vector<Run>(motions.size())](double now) mutable {
                    // Shorter motions end at their own time, and their Run ignores the later
                    // calls.
                    for (std::size_t i = 0; i < runs.size(); ++i) runs[i].Advance(motions[i], now, wanted);
                };
            }};
}

Motion Motion::Repeat(Motion motion, int times) {
    const double round = motion.Duration();
    // Each round would be done at once, so repeating forever would never leave the loop in the
    // step.
    if (round <= 0) throw std::invalid_argument("A motion that takes no time cannot be repeated");
    const double total = times == kForever ? std::numeric_limits<double>::infinity() : round * times;

    return {total, [=](const Wanted& wanted) {
                return [=, run = Run(), rounds = 0](double now) mutable {
                    for (; times == kForever || rounds < times; ++rounds) {
                        // With rounds of 0.5, a call at 1.2 puts the third round at 0.2. The first
                        // round takes `now` as it is, because an endless inner motion would make
                        // infinity times 0, which is NaN.
                        run.Advance(motion, rounds > 0 ? now - round * rounds : now, wanted);
                        if (!run.done) return;
                        // A fresh Run begins the motion again, so every round reads its own
                        // starting values.
                        run = {};
                    }
                };
            }};
}

}  // namespace quoffles
