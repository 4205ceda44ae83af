#pragma once

#include <cstdint>

namespace quoffles {

/// What of a board object waits for the pass after the frame's updates, which handles it in this order.
enum class DirtyFlags : std::uint32_t {
    NONE = 0,
    HINT = 1,
    PROGRESS = 2,
    COLLIDER = 4,
    MODIFIED = 8,  ///< Its saved state has changed.
    FLIPPED = 16,
};

constexpr DirtyFlags operator|(DirtyFlags a, DirtyFlags b) {
    return DirtyFlags{static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b)};
}
constexpr DirtyFlags operator&(DirtyFlags a, DirtyFlags b) {
    return DirtyFlags{static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b)};
}
constexpr DirtyFlags operator~(DirtyFlags a) {
    return DirtyFlags{~static_cast<std::uint32_t>(a)};
}
/// Whether every bit of `flag` is set.
constexpr bool HasFlag(DirtyFlags flags, DirtyFlags flag) {
    return (flags & flag) == flag;
}

/// Whose valley a board object stands in.
enum class ValleyMode { SELF, FRIEND };

}  // namespace quoffles
