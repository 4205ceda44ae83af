#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <span>

#include "engine/runtime/service.h"

namespace quoffles {

namespace {

using Kind = Symbol::Kind;
using Symbols = std::span<const Symbol>;

/// A box that was sized from a measurement must hold the text, whatever was rounded on the way.
constexpr float kSlack = 0.05f;
/// Below the smallest size, how far a word shrinks to stay whole rather than be broken.
constexpr float kWholeWordShrink = 0.8f;

struct Line {
    Symbols symbols;
    float width = 0;
    /// From the top of the first line down to this one's top, and to its bottom.
    float top = 0;
    float bottom = 0;
};

/// Text broken into lines, in the units of its full size.
struct Block {
    std::vector<Line> lines;
    Vec2 extent;
    bool splitsWord = false;

    bool Fits(Vec2 box) const { return extent.x <= box.x + kSlack && extent.y <= box.y + kSlack; }
};

bool TakesRoomAtLineEnd(const Symbol& symbol) {
    return symbol.kind == Kind::Glyph || (symbol.kind != Kind::Space && symbol.advance > 0);
}

/// How far the symbol at `index` of a line moves the pen.
float Step(Symbols line, std::size_t index) {
    return line[index].advance + (index > 0 ? line[index].kerning : 0);
}

Symbols TrimEnd(Symbols line) {
    while (!line.empty() && !TakesRoomAtLineEnd(line.back())) line = line.first(line.size() - 1);
    return line;
}

float WidthOf(Symbols line) {
    line = TrimEnd(line);
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) width += Step(line, i);
    return width;
}

struct LineEnd {
    std::size_t length;
    bool splitsWord = false;
};

/// Where the line that starts `rest` ends. It always takes at least one symbol.
LineEnd FindLineEnd(Symbols rest, float width) {
    std::size_t lastBreak = 0;
    bool hasInk = false;
    float pen = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const Symbol& symbol = rest[i];
        if (symbol.kind == Kind::LineFeed) return {i + 1};
        pen += Step(rest, i);
        if (TakesRoomAtLineEnd(symbol)) {
            // An accent has no advance of its own, and so never leaves its letter.
            if (hasInk && (symbol.advance > 0 || lastBreak == i) && pen > width + kSlack) {
                return lastBreak > 0 ? LineEnd{lastBreak} : LineEnd{i, true};
            }
            hasInk = true;
        }
        if (hasInk && symbol.breakAfter) lastBreak = i + 1;
    }
    return {rest.size()};
}

void AddLine(Block& block, Symbols symbols, float lineSpacing) {
    // Only an empty line takes its height from its line feed.
    const Symbols shown = TrimEnd(symbols);
    const float size = std::ranges::max(shown.empty() ? symbols : shown, {}, &Symbol::size).size;
    const float height = size * kLineHeight;
    const float top = block.lines.empty() ? 0 : block.extent.y + height * (lineSpacing - 1);
    const Line& line = block.lines.emplace_back(symbols, WidthOf(symbols), top, top + height);
    block.extent = {std::max(block.extent.x, line.width), line.bottom};
}

Block BreakLines(Symbols rest, const TextFormat& format, float width) {
    Block block;
    while (!rest.empty()) {
        const LineEnd end = FindLineEnd(rest, format.wrap ? width : std::numeric_limits<float>::infinity());
        AddLine(block, rest.first(end.length), format.lineSpacing);
        block.splitsWord |= end.splitsWord;
        rest = rest.subspan(end.length);
    }
    return block;
}

/// The factor for the largest size at which the text fits with its words whole, or for the smallest
/// size allowed. Sizes go down by whole units, so that shrunken labels share glyph pictures.
float ShrinkFactor(Symbols symbols, const TextFormat& format, Vec2 box) {
    const float smallest = format.SmallestSize();
    if (smallest == format.size) return 1;

    const auto factor = [&](int step) {
        return std::max(format.size - static_cast<float>(step), smallest) / format.size;
    };
    const auto isTooLarge = [&](int step) {
        const Vec2 room = box / factor(step);
        const Block block = BreakLines(symbols, format, room.x);
        return block.splitsWord || !block.Fits(room);
    };
    if (!isTooLarge(0)) return 1;
    const auto steps = std::views::iota(1, static_cast<int>(std::ceil(format.size - smallest)));
    const float shrunk =
        factor(1 + static_cast<int>(std::ranges::partition_point(steps, isTooLarge) - steps.begin()));
    // A word that is wider than the box even at the smallest size would be broken in two, which reads worse
    // than a little smaller still: a long word in a narrow tile, as Russian names have.
    const Vec2 least = box / shrunk;
    if (!BreakLines(symbols, format, least.x).splitsWord) return shrunk;
    for (int below = 1; smallest - static_cast<float>(below) >= smallest * kWholeWordShrink; ++below) {
        const float size = smallest - static_cast<float>(below);
        const Vec2 room = box / (size / format.size);
        const Block block = BreakLines(symbols, format, room.x);
        if (block.splitsWord) continue;
        return block.Fits(room) ? size / format.size : shrunk;
    }
    return shrunk;
}

/// As much of `line` as fits into `width` together with an ellipsis.
std::vector<Symbol> CutShort(Symbols line, float width) {
    std::size_t length = 0;
    for (float pen = 0; length < line.size(); ++length) {
        pen += Step(line, length);
        if (pen + EllipsisAfter(line[length]).advance > width + kSlack) break;
    }
    const Symbols kept = TrimEnd(line.first(length));
    std::vector<Symbol> cut(kept.begin(), kept.end());
    cut.push_back(EllipsisAfter(kept.empty() ? line.front() : kept.back()));
    return cut;
}

/// The share of the spare room that goes before the text, for either kind of alignment.
template <class Align>
float LeadingShare(Align align) {
    return static_cast<float>(align) / 2;
}

/// `pen` starts at the left end of the line, half-way up. The largest capitals are centred on that
/// height, and so is any picture that is larger still.
void PlaceLine(Symbols line, Vec2 pen, float factor, std::vector<PlacedSymbol>& placed) {
    const float capHeight = Service<Fonts>().CapHeight();
    float textSize = 0;
    for (const Symbol& symbol : line) {
        if (symbol.kind == Kind::Glyph) textSize = std::max(textSize, symbol.size);
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        pen.x += Step(line, i);
        Symbol symbol = line[i];
        const Vec2 start = pen - Vec2(symbol.advance, capHeight * std::max(textSize, symbol.size) / 2);
        symbol.size *= factor;
        symbol.advance *= factor;
        symbol.kerning *= factor;
        placed.push_back({symbol, start * factor});
    }
}

}  // namespace

Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float width) {
    return BreakLines(text.symbols, format, width).extent;
}

float WidestWord(const ShapedText& text, const TextFormat& format) {
    float widest = 0;
    for (Symbols rest = text.symbols; !rest.empty();) {
        const auto last = std::ranges::find_if(rest.first(rest.size() - 1), [&](const Symbol& symbol) {
            return symbol.kind == Kind::LineFeed || (format.wrap && symbol.breakAfter);
        });
        widest = std::max(widest, WidthOf({rest.begin(), last + 1}));
        rest = {last + 1, rest.end()};
    }
    return widest;
}

std::optional<float> OneLineFactor(const ShapedText& text, const TextFormat& format, Vec2 box) {
    if (!format.shrinksBeforeWrapping || !format.wrap || text.symbols.empty()) return std::nullopt;
    TextFormat unwrapped = format;
    unwrapped.wrap = false;
    const float factor = ShrinkFactor(text.symbols, unwrapped, box);
    if (!BreakLines(text.symbols, unwrapped, box.x / factor).Fits(box / factor)) return std::nullopt;
    return factor;
}

TextLayout LayOutText(const ShapedText& text, const TextFormat& given, Vec2 box) {
    if (text.symbols.empty()) return {.size = given.size};

    // Shrinking the text is the same as laying it out in a larger box and scaling the result.
    TextFormat format = given;
    std::optional<float> oneLine = OneLineFactor(text, given, box);
    if (oneLine) format.wrap = false;
    const float factor = oneLine ? *oneLine : ShrinkFactor(text.symbols, format, box);
    const Vec2 room = box / factor;
    const Block block = BreakLines(text.symbols, format, room.x);
    TextLayout layout{
        .size = format.size * factor, .overflows = !block.Fits(room), .splitsWord = block.splitsWord};
    layout.symbols.reserve(text.symbols.size());

    // The first line is shown even in a box that is too low for it.
    std::size_t shown = 1;
    while (shown < block.lines.size() && block.lines[shown].bottom <= room.y + kSlack) ++shown;

    const float top = room.y - (room.y - block.lines[shown - 1].bottom) * LeadingShare(format.verticalAlign);
    for (std::size_t i = 0; i < shown; ++i) {
        const Line& line = block.lines[i];
        const bool isCut = line.width > room.x + kSlack || (i + 1 == shown && shown < block.lines.size());
        const std::vector<Symbol> cut = isCut ? CutShort(line.symbols, room.x) : std::vector<Symbol>();
        const Symbols symbols = isCut ? cut : line.symbols;
        const Vec2 pen((room.x - WidthOf(symbols)) * LeadingShare(format.align),
                       top - (line.top + line.bottom) / 2);
        PlaceLine(symbols, pen, factor, layout.symbols);
    }
    return layout;
}

}  // namespace quoffles
