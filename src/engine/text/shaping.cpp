/*
 * Turns markup into a flat list of symbols with their widths and kerning, before any line is
 * broken. Each run of the parsed markup adds either one picture or one symbol per decoded
 * character. AppendCharacter looks at the symbol before, even across runs, to settle kerning and
 * where a line may break, so characters have to be added in reading order.
 */
#include "engine/text/shaping.h"

#include "engine/base/utf8.h"
#include "engine/runtime/service.h"
#include "engine/text/markup.h"

namespace quoffles {

namespace {

using Kind = Symbol::Kind;

constexpr char32_t kNoBreakSpace = U'\u00a0';
constexpr char32_t kSoftHyphen = U'\u00ad';
constexpr char32_t kZeroWidthSpace = U'\u200b';
constexpr char32_t kNarrowNoBreakSpace = U'\u202f';
constexpr char32_t kByteOrderMark = U'\ufeff';
/// On either side of an inline picture, in ems.
constexpr float kSpriteGap = 0.08f;

bool IsDash(char32_t c) {
    return c == U'-' || c == U'‐' || c == U'–' || c == U'—';
}

Symbol StyledSymbol(Kind kind, const RunStyle& style) {
    return {.kind = kind, .bold = style.bold, .size = style.size, .color = style.color};
}

Symbol Measured(Kind kind, char32_t character, const RunStyle& style) {
    Fonts& fonts = Service<Fonts>();
    Symbol symbol = StyledSymbol(kind, style);
    symbol.glyph = fonts.Find(character, style.bold);
    symbol.advance = fonts.Advance(symbol.glyph) * style.size;
    return symbol;
}

// The order of the tests matters: line feed and tab are control characters too, and would become
// blanks without width if that test came first.
Symbol SymbolFor(char32_t c, const RunStyle& style) {
    if (c == U'\n') return StyledSymbol(Kind::LineFeed, style);
    if (c == U' ' || c == U'\t') return Measured(Kind::Space, U' ', style);
    if (c == kZeroWidthSpace) return StyledSymbol(Kind::Space, style);
    if (c == kNoBreakSpace) return Measured(Kind::Blank, U' ', style);
    if (c == kNarrowNoBreakSpace) return Measured(Kind::Blank, c, style);
    if (IsControlCharacter(c)) return StyledSymbol(Kind::Blank, style);
    return Measured(Kind::Glyph, c, style);
}

void AppendCharacter(std::vector<Symbol>& symbols, char32_t character, const RunStyle& style) {
    Symbol symbol = SymbolFor(character, style);
    // A word goes on only from glyph to glyph; a space, blank or picture ends it. The hyphen in
    // "well-known" may thus end a line, while the one in "-5" may not.
    const bool withinWord =
        symbol.kind == Kind::Glyph && !symbols.empty() && symbols.back().kind == Kind::Glyph;
    // Kerning is scaled by a single size, so it stays 0 where the size changes.
    if (withinWord && symbols.back().size == symbol.size) {
        symbol.kerning = Service<Fonts>().Kerning(symbols.back().glyph, symbol.glyph) * symbol.size;
    }
    // A long dash may end a line, but never starts one.
    if (character == U'—' && !symbols.empty()) symbols.back().breakAfter = false;
    // A dash that starts a word is a minus sign, and stays with its number.
    symbol.breakAfter = symbol.kind == Kind::Space || (withinWord && IsDash(character));
    // When the dash in "yes — no" is added, the space before it has just lost its break; the space
    // after it gets one.
    symbols.push_back(symbol);
}

}  // namespace

// TextInput refuses these characters too, so a change here also alters what can be typed.
bool IsControlCharacter(char32_t c) {
    return c < U' ' || (c >= 0x7f && c < kNoBreakSpace) || c == kSoftHyphen || c == kByteOrderMark;
}

ShapedText Shape(std::string_view markup, const TextFormat& format) {
    ShapedText shaped;
    for (const TextRun& run : ParseMarkup(markup, {format.size, format.bold})) {
        if (run.isSprite) {
            Symbol& symbol = shaped.symbols.emplace_back(StyledSymbol(Kind::Sprite, run.style));
            // At size 50 this is (1.2 + 0.16) * 50 = 68.
            symbol.advance = (kInlineSpriteSide + 2 * kSpriteGap) * symbol.size;
            // Taken before the name is added, so the first picture gets 0. A repeated name gets a
            // new entry each time.
            symbol.sprite = static_cast<std::uint32_t>(shaped.spriteNames.size());
            shaped.spriteNames.emplace_back(run.text);
        } else {
            for (const char32_t c : DecodeUtf8(run.text)) AppendCharacter(shaped.symbols, c, run.style);
        }
    }
    return shaped;
}

Symbol EllipsisAfter(const Symbol& last) {
    return Measured(Kind::Glyph, U'…', {last.size, last.bold, last.color});
}

}  // namespace quoffles
