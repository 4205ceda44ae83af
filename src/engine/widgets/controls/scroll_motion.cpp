#include "engine/widgets/controls/scroll_motion.h"

#include <algorithm>
#include <cmath>

namespace quoffles {
namespace {

/// Per second, of the critically damped spring that brings content back to an end.
constexpr float kSpringRate = 16;
/// The share of the finger's movement that content follows as it leaves an end.
constexpr float kGive = 0.5f;

constexpr float kRestSpeed = 1;
constexpr float kSettleDistance = 0.5f;
constexpr float kSettleSpeed = kSettleDistance * kSpringRate;

}  // namespace

float ScrollTrack::Clamp(float position) const {
    return std::max(low, std::min(position, high));
}

float ScrollTrack::Pull(float position, float distance) const {
    if (edge == ScrollEdge::Hard || viewLength <= 0) return Clamp(position + distance);
    // Works out where the finger would have taken loose content, moves that, and stretches it again.
    const float stretch = std::clamp((position - Clamp(position)) / viewLength, -0.99f, 0.99f);
    const float loose = Clamp(position) + viewLength * stretch / (1 - std::abs(stretch)) / kGive + distance;
    const float pull = kGive * (loose - Clamp(loose)) / viewLength;
    return Clamp(loose) + viewLength * pull / (1 + std::abs(pull));
}

ScrollTrack::State ScrollTrack::Advance(State state, float seconds) const {
    // Enough for springing in at one end, coasting across and springing at the other.
    for (int leg = 0; leg < 3 && seconds > 0; ++leg) {
        const bool beyond = state.position != Clamp(state.position) ||
                            (state.position <= low && state.velocity < 0) ||
                            (state.position >= high && state.velocity > 0);
        if (beyond && edge == ScrollEdge::Hard) return {Clamp(state.position), 0};
        seconds -= beyond ? Spring(state, seconds) : Coast(state, seconds);
    }
    return state;
}

float ScrollTrack::Coast(State& state, float seconds) const {
    // The velocity falls by `friction` for each unit travelled.
    const float remaining = state.velocity * std::exp(-friction * seconds);
    const float goal = state.position + (state.velocity - remaining) / friction;
    if (goal == Clamp(goal)) {
        state = {goal, std::abs(remaining) < kRestSpeed ? 0 : remaining};
        return seconds;
    }
    const float atEnd = state.velocity - friction * (Clamp(goal) - state.position);
    const float ratio = state.velocity / atEnd;
    state = {Clamp(goal), atEnd};
    return ratio >= 1 ? std::log(ratio) / friction : seconds;
}

float ScrollTrack::Spring(State& state, float seconds) const {
    // The distance from the end is (offset + drive * t) * exp(-rate * t).
    const float end = Clamp(state.position);
    const float offset = state.position - end;
    const float drive = state.velocity + kSpringRate * offset;
    const bool crosses = offset * (offset + drive * seconds) < 0;
    const float used = crosses ? -offset / drive : seconds;

    const float decay = std::exp(-kSpringRate * used);
    const float left = crosses ? 0 : (offset + drive * used) * decay;
    state = {end + left, drive * decay - kSpringRate * left};
    if (std::abs(left) < kSettleDistance && std::abs(state.velocity) < kSettleSpeed) state = {end, 0};
    return used;
}

}  // namespace quoffles
