#pragma once

#include <algorithm>
#include <optional>

#include "engine/base/color.h"

namespace quoffles {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// Everything that decides where the characters go. Sizes are the height of the em, in canvas units.
struct TextFormat {
    float size = 36;
    /// Text that does not fit its box shrinks as far as this. None: it keeps its size.
    std::optional<float> minSize;
    bool bold = false;
    /// When off, only line feeds start a new line.
    bool wrap = true;
    /// A line that is too long first shrinks, as far as minSize, and wraps only where that is not enough:
    /// for captions that should keep to one line, as those of buttons in a row.
    bool shrinksBeforeWrapping = false;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    /// A factor on the distance from one line to the next.
    float lineSpacing = 1;

    float SmallestSize() const { return std::min(size, std::max(minSize.value_or(size), 1.0f)); }

    bool operator==(const TextFormat&) const = default;
};

/// Everything that decides how the characters are painted. It moves none of them.
struct TextLook {
    /// Where no <color> tag says otherwise.
    Color fill;
    /// Makes the fill a gradient, from `fill` at the top of the capitals to this at the baseline.
    std::optional<Color> fillBottom;
    Color outline = Color::Black();
    /// In ems, so that one look serves every size. About 0.1 suits light text on a picture.
    float outlineWidth = 0;

    bool operator==(const TextLook&) const = default;
};

}  // namespace quoffles
