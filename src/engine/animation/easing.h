#pragma once

#include "engine/base/color.h"

namespace quoffles {

// clang-format off
enum class Ease {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InBack,    OutBack,    InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1. Back and elastic curves overshoot in between.
float Eased(Ease ease, float t);

/// For numbers and vectors; `t` may lie outside 0 to 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

}  // namespace quoffles
