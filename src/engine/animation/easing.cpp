/*
 * Turns plain progress into eased progress. Eased settles the ends and the linear case itself,
 * then works out the curve family and its form from the enumerator's position. That needs three
 * enumerators to a family, in the order in, out, in-out.
 */
#include "engine/animation/easing.h"

#include <cmath>
#include <numbers>

namespace quoffles {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas with rising floors. The factor is 2.75 squared, so each arc meets the next at
// exactly 1: the second has 0.5 * 0.5 + 0.75 at both its edges.
float BounceOut(float t) {
    const auto arc = [t](float center, float floor) {
        const float offset = t - center / 2.75f;
        return 7.5625f * offset * offset + floor;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// Each family's "in" curve, in the order of Ease. The other two forms are mirrored from it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
    // The curves alone miss the ends slightly: the exponential one gives about 0.001 at 0. The
    // limits also keep the circular curve's root from going negative.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // OutQuad has index 4, so it is family 1, form 1.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0:
            return in(t);
        case 1:
            return 1 - in(1 - t);
        default:
            // Two half-size copies that meet at 0.5: InOutQuad gives 0.125 at 0.25 and 0.875 at
            // 0.75.
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace quoffles
