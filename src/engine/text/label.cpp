/*
 * Keeps a marked-up text and derives from it, on demand, the shaped symbols, a layout for the
 * present box and the inline pictures. Measuring needs only the shaped text, whereas painting also
 * fetches pictures and lays out. A change of text, format or outline width goes through
 * Invalidate, which drops all three, while a resize drops only the layout.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/port.h"
#include "engine/graphics/draw_list.h"
#include "engine/text/inline_sprites.h"
#include "engine/text/markup.h"

namespace quoffles {

namespace {

constexpr float kLargestFontSize = 10'000;
/// A layout is asked to keep words whole up to this many ems. Longer ones must not burst it.
constexpr float kLongestProtectedWord = 8;

}  // namespace

Label::Label(std::string markup, const TextFormat& format, const TextLook& look)
    : m_Text(std::move(markup)), m_Look(look) {
    SetFormat(format);
    SetTapTarget(false);
}

void Label::SetText(std::string_view markup) {
    if (m_Text == markup) return;
    m_Text = markup;
    Invalidate();
}

std::string Label::PlainText() const {
    return StripMarkup(m_Text);
}

void Label::SetFormat(const TextFormat& format) {
    // Written as a negation so that a NaN fails too. The check precedes the assignment, so a throw
    // leaves the format as it was.
    if (!(format.size > 0 && format.size < kLargestFontSize)) {
        throw std::invalid_argument(fmt::format("{} is no size for a font", format.size));
    }
    if (std::exchange(m_Format, format) != format) Invalidate();
}

void Label::SetLook(const TextLook& look) {
    // Paint reads the look afresh, and only the outline's width enters the margins that a layout
    // is made with.
    const bool relayout = look.outlineWidth != m_Look.outlineWidth;
    m_Look = look;
    if (relayout) Invalidate();
}

float Label::Margin() const {
    return m_Text.empty() ? 0 : std::max(m_Look.outlineWidth, 0.0f) * m_Format.size;
}

SizeRange Label::MeasureWidth() {
    // At size 40 with a smallest size of 20, a word 400 wide counts as 8 * 40 = 320, which makes
    // the minimum 160 plus margins.
    const float word = std::min(WidestWord(Shaped(), m_Format), kLongestProtectedWord * m_Format.size);
    const float margins = 2 * Margin();
    return {.min = word * m_Format.SmallestSize() / m_Format.size + margins,
            .preferred = MeasureText(Shaped(), m_Format).x + margins};
}

SizeRange Label::MeasureHeight(float width) {
    const float margins = 2 * Margin();
    width = std::max(width - margins, 0.0f);
    float preferred = MeasureText(Shaped(), m_Format, width).y;
    if (m_Format.shrinksBeforeWrapping && m_Format.wrap && !m_Text.empty()) {
        // As high as its lines are once shrunk to the width, where that is allowed.
        const Vec2 unwrapped = MeasureText(Shaped(), m_Format);
        // Text 300 wide at size 40 gets size 26 for a width of 200; at 195 it fits, so the height
        // is scaled by 26 / 40. Were 30 the smallest size, 225 would not fit and the wrapped
        // height would stand.
        const float step = std::floor(m_Format.size * std::min(width / std::max(unwrapped.x, 1.0f), 1.0f));
        const float size = std::max(step, m_Format.SmallestSize());
        if (unwrapped.x * size / m_Format.size <= width + 0.05f)
            preferred = unwrapped.y * size / m_Format.size;
    }
    const float factor = m_Format.SmallestSize() / m_Format.size;
    // Shrinking the text is treated as widening the box: at factor 0.5 a width of 200 is measured
    // as 400, and the height is halved.
    const float min = factor < 1 ? MeasureText(Shaped(), m_Format, width / factor).y * factor : preferred;
    return {.min = min + margins, .preferred = preferred + margins};
}

const TextLayout& Label::GetLayout() {
    if (!m_Layout) {
        const float margin = Margin();
        m_Layout = LayOutText(Shaped(), m_Format, glm::max(GetBox().Size() - Vec2(2 * margin), Vec2(0)));
        // The text was laid out in the box less its margins, so the pens are moved to count from
        // the box's own corner.
        for (PlacedSymbol& placed : m_Layout->symbols) placed.pen += Vec2(margin);
    }
    return *m_Layout;
}

std::vector<std::string> Label::MissingSprites() {
    FetchSprites();
    std::vector<std::string> missing;
    // A name used twice in the markup has two slots, and is listed twice while it is missing.
    for (std::size_t i = 0; i < m_Sprites.size(); ++i) {
        if (!m_Sprites[i]) missing.push_back(Shaped().spriteNames[i]);
    }
    return missing;
}

void Label::Paint(const PaintContext& context) {
    FetchSprites();
    const TextLayout& layout = GetLayout();
    RasterScale atRest;
    // A still list gets a scale of its own, so that painting it leaves the remembered one
    // untouched.
    RasterScale& scale = context.list.IsStill() ? atRest : m_RasterScale;
    scale.Follow(context.PixelsPerUnit(), layout.size);
    const TextBrush brush{.look = m_Look,
                          .fillTint = GetColor().WithAlpha(1),
                          .tint = context.inherited.WithAlpha(context.color.a),
                          .sprites = m_Sprites};
    const Affine fromCorner{.origin = GetBox().LocalRect().min};
    PaintText(context.list, layout, brush, context.toScreen * fromCorner, scale);
}

void Label::Invalidate() {
    m_Shaped.reset();
    m_Layout.reset();
    m_Sprites.clear();
    InvalidateLayout();
}

const ShapedText& Label::Shaped() {
    if (!m_Shaped) m_Shaped = Shape(m_Text, m_Format);
    return *m_Shaped;
}

void Label::FetchSprites() {
    const std::vector<std::string>& names = Shaped().spriteNames;
    // Slots match the names by index, which is why Invalidate clears them along with the shaped
    // text. Resizing does not depend on a provider, so without one every name still counts as
    // missing.
    m_Sprites.resize(names.size());
    InlineSprites* source = Port<InlineSprites>::Get().Get();
    for (std::size_t i = 0; source && i < names.size(); ++i) {
        if (!m_Sprites[i]) m_Sprites[i] = source->FindInlineSprite(names[i]);
    }
}

}  // namespace quoffles
