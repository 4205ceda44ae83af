#pragma once

#include <optional>

namespace quoffles {

/// Indexes a Vec2, so that one piece of code serves both directions.
enum Axis { kHorizontal, kVertical };
inline constexpr Axis kAxes[] = {kHorizontal, kVertical};

constexpr Axis Across(Axis axis) {
    return axis == kHorizontal ? kVertical : kHorizontal;
}

/// The room that something asks of a layout along one axis. A layout hands out every `min` first. The rest
/// goes in equal parts up to `preferred`, so a long text wraps before the icon beside it shrinks. What is
/// still left is shared in proportion to `flexible`.
struct SizeRange {
    float min = 0;
    float preferred = 0;
    float flexible = 0;

    bool operator==(const SizeRange&) const = default;
};

/// Overrides the parts of a SizeRange that it names.
struct SizeHint {
    std::optional<float> min;
    std::optional<float> preferred;
    std::optional<float> flexible;
    /// Caps the preferred size: the width at which a speech bubble starts to wrap, say.
    std::optional<float> limit;
    /// Raises the minimum, and so the preferred size, to at least this: a button that is never too small to
    /// tap.
    std::optional<float> atLeast;

    bool operator==(const SizeHint&) const = default;
};

/// Distances inward from the four edges of a rectangle.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Padding All(float all) { return {all, all, all, all}; }
    static constexpr Padding Symmetric(float sides, float ends) { return {sides, sides, ends, ends}; }

    constexpr float Sum(Axis axis) const { return axis == kHorizontal ? left + right : top + bottom; }
    /// On the side where reading starts: left or top.
    constexpr float Leading(Axis axis) const { return axis == kHorizontal ? left : top; }

    bool operator==(const Padding&) const = default;
};

}  // namespace quoffles
