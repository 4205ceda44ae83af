/*
 * Plain values in floating point: each operation returns a new color and leaves its operands as
 * they were. Tinting multiplies channel by channel, alpha included. Nothing is clamped, so
 * channels outside 0 to 1 pass through.
 */
#pragma once

#include <cstdint>

namespace quoffles {

/// Channels from 0 to 1, alpha not premultiplied. The default is opaque white, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Hex(0xFF8000) gives r = 255 / 255 = 1, g = 128 / 255, about 0.502, and b = 0. Bits above
        // the lowest 24 are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {1, 1, 1, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// A t outside 0 to 1 extrapolates: from 0 to 1 at t = 1.5 gives 1.5.
constexpr Color Lerp(Color from, Color to, float t) {
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace quoffles
