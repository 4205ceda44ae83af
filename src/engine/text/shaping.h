#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/text/fonts.h"
#include "engine/text/text_style.h"

namespace quoffles {

/// The side of the square that an inline picture is fitted into, in ems.
inline constexpr float kInlineSpriteSide = 1.2f;

/// One character or inline picture, measured but not yet placed.
struct Symbol {
    enum class Kind : std::uint8_t {
        Glyph,
        Sprite,
        Space,  ///< Where a line may break; it takes no room at the end of one.
        Blank,  ///< Shows nothing and holds its neighbours together, as a no-break space does.
        LineFeed,
    };

    Kind kind = Kind::Glyph;
    bool bold = false;
    bool breakAfter = false;
    GlyphId glyph;
    std::uint32_t sprite = 0;  ///< An index into the sprite names.
    float size = 0;
    float advance = 0;
    /// Moves the symbol closer to the one before it, unless it starts a line.
    float kerning = 0;
    std::optional<Color> color;
};

struct ShapedText {
    /// One for each character that the markup shows, in order.
    std::vector<Symbol> symbols;
    std::vector<std::string> spriteNames;
};

/// Whether `c` has neither a shape nor a width.
bool IsControlCharacter(char32_t c);

/// Measures `markup` at the format's full size.
ShapedText Shape(std::string_view markup, const TextFormat& format);

/// The "…" to follow `last`, in its style.
Symbol EllipsisAfter(const Symbol& last);

}  // namespace quoffles
