// Rich text, as the labels read it: the tags, the shaping with the shipped fonts, and the layout.
//
// The first two bytes give the size and the width of the box; the rest is the markup.

#include <cmath>

#include "engine/runtime/service.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/markup.h"
#include "engine/text/shaping.h"
#include "engine/text/text_layout.h"
#include "fuzz/support/fuzz_support.h"

namespace quoffles {
namespace {

bool Inside(std::string_view part, std::string_view whole) {
    return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

void CheckRuns(std::string_view markup) {
    for (const TextRun& run : ParseMarkup(markup, {.size = 36})) {
        // Each run points into the markup, but for the "<" that stands for <lt>.
        if (!Inside(run.text, markup) && run.text != "<") fuzz::Fail("A run points outside the markup");
        if (run.text.empty()) fuzz::Fail("An empty run");
        if (!(run.style.size > 0 && std::isfinite(run.style.size))) fuzz::Fail("A run of no sensible size");
    }
    // Whatever a player or a server wrote shows as it stands.
    const std::string literal(markup);
    if (StripMarkup(EscapeMarkup(literal)) != literal) fuzz::Fail("Escaped text does not show as it stands");
}

void CheckLayout(std::string_view markup, float size, float width) {
    const TextFormat format{.size = size, .minSize = size / 2};
    const ShapedText shaped = Shape(markup, format);
    for (const Symbol& symbol : shaped.symbols) {
        if (symbol.kind == Symbol::Kind::Sprite && symbol.sprite >= shaped.spriteNames.size()) {
            fuzz::Fail("A picture without a name");
        }
    }
    const Vec2 box(width, size * 3);
    const TextLayout layout = LayOutText(shaped, format, box);
    if (!layout.overflows && layout.symbols.size() != shaped.symbols.size()) {
        fuzz::Fail("Symbols were lost from a layout that fits");
    }
    for (const PlacedSymbol& placed : layout.symbols) {
        if (!std::isfinite(placed.pen.x) || !std::isfinite(placed.pen.y))
            fuzz::Fail("A symbol placed nowhere");
    }
    // The painter draws each glyph at the size that the layout gave it, however small.
    int painted = 0;
    for (const PlacedSymbol& placed : layout.symbols) {
        if (placed.symbol.kind != Symbol::Kind::Glyph || ++painted > 8) continue;
        const CachedGlyph& cached = Service<GlyphCache>().Get(
            placed.symbol.glyph, {.size = placed.symbol.size, .outline = 1, .shift = 0.5f});
        if (!cached.page) fuzz::Fail("A glyph without its page");
    }
    MeasureText(shaped, format, width);
    WidestWord(shaped, format);
    OneLineFactor(shaped, format, box);
}

}  // namespace
}  // namespace quoffles

QUOFFLES_FUZZ_WITH_ENGINE()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quoffles;
    if (size < 2) return 0;
    const std::string_view markup = fuzz::Text(data + 2, size - 2);
    CheckRuns(markup);
    CheckLayout(markup, 8 + static_cast<float>(data[0] % 64), 1 + 4 * static_cast<float>(data[1]));
    return 0;
}
