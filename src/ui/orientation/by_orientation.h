#pragma once

namespace quoffles {

/// A value that may differ between a screen held upright and one on its side: `600`, or `{600, 900}`.
template <class T>
struct ByOrientation {
    constexpr ByOrientation(T both) : vertical(both), horizontal(both) {}
    constexpr ByOrientation(T upright, T sideways) : vertical(upright), horizontal(sideways) {}

    constexpr const T& For(bool isVertical) const { return isVertical ? vertical : horizontal; }

    T vertical;
    T horizontal;
};

}  // namespace quoffles
