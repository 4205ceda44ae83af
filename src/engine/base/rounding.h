#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quoffles {

/// For sums of ints that must not overflow: the ends of the range hold.
constexpr int ClampToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// Drops the fraction. Unlike a cast it is defined for every number: the ends of the range hold, NaN is 0.
constexpr int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value != value) return 0;
    if (value <= Limits::min()) return Limits::min();
    return value >= Limits::max() ? Limits::max() : static_cast<int>(value);
}

/// To the nearest whole number, and from halfway to the even one: 0.5 gives 0, 1.5 and 2.5 give 2.
inline double RoundHalfToEven(double value) {
    return std::nearbyint(value);
}

inline int RoundToInt(double value) {
    return TruncateToInt(RoundHalfToEven(value));
}

inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

}  // namespace quoffles
