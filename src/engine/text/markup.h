#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

// The tags of rich text. A tag that is never closed holds to the end of the text, and anything else
// in angle brackets, a closing tag with nothing to close included, is shown as it stands.
//
//   <b>…</b>                    bold
//   <size=120%>…</size>         a share of the label's own size, whatever size came before
//   <size=52>…</size>           a size in the label's units
//   <color=#RRGGBB>…</color>    also #RRGGBBAA
//   <sprite name="Gold">        a picture as high as the line
//   <lt>                        the character "<"

namespace quoffles {

/// What the open tags say about a stretch of text.
struct RunStyle {
    float size = 0;
    bool bold = false;
    std::optional<Color> color;  ///< None: the label's own.

    bool operator==(const RunStyle&) const = default;
};

/// A stretch of text in one style, or one inline picture.
struct TextRun {
    std::string_view text;  ///< Points into the markup. For a picture, its name.
    RunStyle style;
    bool isSprite = false;
};

/// Splits `markup` into runs, starting from the style `base`. Any bytes are accepted.
std::vector<TextRun> ParseMarkup(std::string_view markup, const RunStyle& base);

/// Markup that shows `text` literally. Whatever a player or a server wrote goes through this.
std::string EscapeMarkup(std::string_view text);

/// The words that `markup` shows, without tags and pictures.
std::string StripMarkup(std::string_view markup);

}  // namespace quoffles
