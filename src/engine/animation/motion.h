#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/base/geometry.h"

namespace quoffles {

class Node;

/// The description of a change over time. It does nothing until it is played as a Tween.
///
///     Tween::Play(card, Motion::Sequence({
///         Motion::ScaleTo(card, {1, 1}, 0.3f, Ease::OutBack),
///         Motion::Rest(1),
///         Motion::Call([this] { Close(); }),
///     }));
///
/// The motions of a node start from wherever it is when their turn comes, and leave a destroyed one alone.
class Motion {
public:
    /// Shows the motion as it is `seconds` after its beginning. The seconds only grow.
    using Step = std::function<void(double seconds)>;
    /// Whether the tween that plays the motion still wants it to go on; a Call may have killed it.
    using Wanted = std::function<bool()>;

    static constexpr int kForever = -1;

    /// `begin` is called when the motion's turn comes. The step's last call has `seconds` itself.
    Motion(double seconds, std::function<Step(const Wanted&)> begin);

    /// Infinite for a motion that repeats for ever.
    double Duration() const { return m_Duration; }
    Step Begin(const Wanted& wanted) const { return m_Begin(wanted); }

    /// From one number, vector or colour to another.
    template <class T>
    static Motion Between(T from, std::type_identity_t<T> to, float seconds, Ease ease,
                          std::type_identity_t<std::function<void(T)>> set) {
        return To<T>([from] { return from; }, to, seconds, ease, std::move(set));
    }

    /// Like Between, from whatever `get` gives when the motion's turn comes.
    template <class T>
    static Motion To(std::type_identity_t<std::function<T()>> get, T to, float seconds, Ease ease,
                     std::type_identity_t<std::function<void(T)>> set) {
        return Progress(seconds,
                        [=] { return [=, from = get()](float t) { set(Lerp(from, to, Eased(ease, t))); }; });
    }

    /// Keeps the depth.
    static Motion MoveTo(Node& node, Vec2 position, float seconds, Ease ease = Ease::OutQuad);
    static Motion ScaleTo(Node& node, Vec2 scale, float seconds, Ease ease = Ease::OutQuad);
    static Motion RotateTo(Node& node, float degrees, float seconds, Ease ease = Ease::OutQuad);

    /// Adds `punch` to the scale and lets it swing back to what it was, `vibrato` turns a second.
    /// `elasticity`, from 0 to 1, is how far it swings to the other side.
    static Motion PunchScale(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
    /// Throws the node to and fro, ever less, and leaves it where it was. Each throw strays up to
    /// `randomness` degrees from straight back.
    static Motion ShakePosition(Node& node, float strength, float seconds, int vibrato = 10,
                                float randomness = 90);

    static Motion Rest(float seconds);
    static Motion Call(std::function<void()> action);

    static Motion Sequence(std::vector<Motion> motions);
    /// Lasts as long as the longest.
    static Motion Together(std::vector<Motion> motions);
    /// Each round begins afresh, so it is Between that jumps back to its start. Refuses a motion
    /// that takes no time.
    static Motion Repeat(Motion motion, int times = kForever);

private:
    /// `begin` gives the function that shows a progress from 0 to 1.
    static Motion Progress(float seconds, std::function<std::function<void(float)>()> begin);

    double m_Duration;
    std::function<Step(const Wanted&)> m_Begin;
};

}  // namespace quoffles
