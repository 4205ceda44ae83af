#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/text/shaping.h"
#include "engine/text/text_style.h"

namespace quoffles {

/// The height of a line in ems. The capitals sit in its very middle, so centring lines centres
/// what the eye sees.
inline constexpr float kLineHeight = 1.25f;

struct PlacedSymbol {
    /// With its lengths as shown, after any shrinking.
    Symbol symbol;
    /// On the baseline, from the lower left corner of the box.
    Vec2 pen;
};

struct TextLayout {
    /// In reading order. Unless the text overflows, there is one for each shaped symbol.
    std::vector<PlacedSymbol> symbols;
    /// The format's size, or what it was shrunk to.
    float size = 0;
    /// The box is too small even for the smallest size. What had to be left out is marked by "…".
    bool overflows = false;
    /// A word was broken inside, since even at the smallest size it is wider than the box.
    bool splitsWord = false;
};

/// The smallest box, no wider than `width`, that holds the text at its full size. Zero for no text.
Vec2 MeasureText(const ShapedText& text, const TextFormat& format,
                 float width = std::numeric_limits<float>::infinity());

/// For a format that shrinks before it wraps: the factor at which the text keeps to its lines within `box`,
/// or none when even the smallest size is too large for that.
std::optional<float> OneLineFactor(const ShapedText& text, const TextFormat& format, Vec2 box);

/// The width, at full size, of the widest piece that has no place to break.
float WidestWord(const ShapedText& text, const TextFormat& format);

/// Fits the text into `box`. Lines break at spaces and after dashes; if that is not enough the text
/// shrinks, a fifth further to keep a word whole, then words are split, and at last it is cut short.
TextLayout LayOutText(const ShapedText& text, const TextFormat& format, Vec2 box);

}  // namespace quoffles
