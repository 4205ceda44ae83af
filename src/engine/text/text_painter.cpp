/*
 * Turns a laid-out text into textured quads and decides at what resolution its glyph pictures are
 * made. PaintText builds a Painter for one call and sends the symbols through it in up to three
 * passes; for each visible glyph, StampFor gets a picture from the shared GlyphCache and works out
 * where it goes. RasterScale carries state from frame to frame. Its raster scale starts at zero,
 * so Follow must have run with a positive scale before PaintText draws anything.
 */
#include "engine/text/text_painter.h"

#include <array>
#include <cmath>

#include "engine/graphics/draw_list.h"
#include "engine/runtime/service.h"
#include "engine/text/glyph_cache.h"

namespace quoffles {

namespace {

// Follow sets this count when the scale changes and takes one off in each steady frame, so text is
// at rest again in the third steady frame.
constexpr int kFramesToRest = 3;
/// Between these factors a stand-in still looks smooth.
constexpr float kMostShrunk = 0.5f;
constexpr float kMostMagnified = 1.2f;

// The tolerance is a thousandth of `b`, so the order of the arguments matters. Against a `b` of
// zero only an exact zero is near.
bool IsNear(float a, float b) {
    return std::abs(a - b) <= std::abs(b) * 1e-3f;
}

bool IsUpright(const Affine& transform) {
    const float scale = transform.xAxis.x;
    // The slant is added to the scale because a comparison with zero would allow no rounding error
    // at all. At a scale of 2, a slant of up to about 0.002 passes.
    return scale > 0 && IsNear(transform.yAxis.y, scale) && IsNear(scale + transform.xAxis.y, scale);
}

/// How many places between two pixels a pen may take. Small text needs more to look evenly spaced.
float PenStepsFor(float pixelSize) {
    // Each step is one more picture for the cache to hold: up to four per glyph at 19 pixels, two
    // at 30, and one from 40 on.
    return pixelSize < 20 ? 4 : pixelSize < 40 ? 2 : 1;
}

class Painter {
public:
    // The layout must have at least one symbol, since the first pen is read here. The clip is
    // taken back into the layout's space once, so that Shows can compare it with pens directly.
    Painter(DrawList& list, const TextLayout& layout, const TextBrush& brush, const Affine& toScreen,
            const RasterScale& scale)
        : m_List(list),
          m_Brush(brush),
          m_ToScreen(toScreen),
          m_RasterScale(scale.PixelsPerUnit()),
          m_OnGrid(scale.IsAtRest() && IsUpright(toScreen)),
          m_FirstPen(layout.symbols.front().pen),
          m_Visible(toScreen.Inverse().Bounds(list.Clip())) {}

    void PaintOutline(const PlacedSymbol& placed) {
        if (!Shows(placed, Symbol::Kind::Glyph)) return;
        const Stamp stamp = StampFor(placed, m_Brush.look.outlineWidth);
        const Color color = m_Brush.look.outline * m_Brush.tint * Opacity(placed.symbol);
        m_List.AddQuad(stamp.glyph.page, stamp.glyph.quad, stamp.glyph.region, color, stamp.toScreen);
    }

    void PaintFill(const PlacedSymbol& placed) {
        if (!Shows(placed, Symbol::Kind::Glyph)) return;
        const Stamp stamp = StampFor(placed, 0);
        if (m_Brush.look.fillBottom && !placed.symbol.color) return PaintGradient(stamp);
        // A tag's colour replaces both the look's fill and `fillTint`, and also rules out the
        // gradient above. `tint` applies in every case.
        const Color color = placed.symbol.color.value_or(m_Brush.look.fill * m_Brush.fillTint) * m_Brush.tint;
        m_List.AddQuad(stamp.glyph.page, stamp.glyph.quad, stamp.glyph.region, color, stamp.toScreen);
    }

    void PaintSprite(const PlacedSymbol& placed) {
        const Symbol& symbol = placed.symbol;
        // The kind is tested first, because only a sprite symbol's index may be used to look into
        // `sprites`.
        if (!Shows(placed, Symbol::Kind::Sprite) || !m_Brush.sprites[symbol.sprite]) return;
        const Sprite& sprite = *m_Brush.sprites[symbol.sprite];
        // Empty margins are left out, so that all pictures look equally large.
        const Vec2 natural = sprite.Quad().Size();
        // The longer side becomes kInlineSpriteSide ems and the other keeps its proportion: a
        // picture of 40 by 20 ends up half as high as it is wide.
        const Vec2 size = natural * (kInlineSpriteSide * symbol.size / std::max(natural.x, natural.y));
        const Vec2 center = placed.pen + Vec2(symbol.advance, m_CapHeight * symbol.size) / 2.0f;
        m_List.AddQuad(sprite.texture, Rect::FromSize(center - size / 2.0f, size), sprite.region,
                       m_Brush.tint * Opacity(symbol), m_ToScreen);
    }

private:
    /// A glyph's picture, and the way from its pixels to the screen's.
    struct Stamp {
        // This refers to the cache's own entry, so a stamp is used up before the next one is
        // fetched.
        const CachedGlyph& glyph;
        Affine toScreen;
    };

    static Color Opacity(const Symbol& symbol) {
        return Color::White().WithAlpha(symbol.color ? symbol.color->a : 1);
    }

    /// What is scrolled out of sight is not even rasterised.
    bool Shows(const PlacedSymbol& placed, Symbol::Kind kind) const {
        // Two ems each way from the pen leave room for overhang and outlines. For a size of 36,
        // that is 72 units to every side.
        const Vec2 reach(2 * placed.symbol.size);
        return placed.symbol.kind == kind && m_Visible.Overlaps({placed.pen - reach, placed.pen + reach});
    }

    Stamp StampFor(const PlacedSymbol& placed, float outlineInEms) const {
        const Symbol& symbol = placed.symbol;
        GlyphRaster raster{.size = symbol.size * m_RasterScale};
        raster.outline = raster.size * outlineInEms;

        Vec2 pen = m_ToScreen.Apply(placed.pen);
        if (m_OnGrid) {
            // Counted from the first pen, so that moving text keeps its pictures and its spacing.
            const float steps = PenStepsFor(raster.size);
            const Vec2 offset = m_ToScreen.ApplyToVector(placed.pen - m_FirstPen);
            const float x = std::round(offset.x * steps) / steps;
            // The floor keeps the shift from 0 up to 1, also left of the first pen. With four
            // steps, an offset of 10.3 becomes 10.25, thus 10 whole pixels and a shift of 0.25;
            // -0.3 becomes -0.25, thus -1 and 0.75.
            raster.shift = x - std::floor(x);
            pen = glm::round(m_ToScreen.Apply(m_FirstPen)) + Vec2(std::floor(x), std::round(offset.y));
        }

        const CachedGlyph& glyph = m_Cache.Get(symbol.glyph, raster);
        const bool isFullSize = std::abs(glyph.size - raster.size) < 0.5f;
        // A picture of the right size is copied pixel for pixel, with no scaling that could blur
        // it. Any other is scaled below: a 72 pixel picture of a symbol of size 36 gets half a
        // unit for each pixel.
        if (m_OnGrid && isFullSize) return {glyph, {.origin = pen}};
        const float units = symbol.size / glyph.size;
        return {glyph, {m_ToScreen.xAxis * units, m_ToScreen.yAxis * units, pen}};
    }

    void PaintGradient(const Stamp& stamp) {
        const CachedGlyph& glyph = stamp.glyph;
        const auto corner = [&](Vec2 at) {
            const Vec2 position = glyph.quad.min + at * glyph.quad.Size();
            // Corners at or below the baseline get `fillBottom`, and those at or above the top of
            // the capitals get `fill`.
            const float height = std::clamp(position.y / (m_CapHeight * glyph.size), 0.0f, 1.0f);
            return Vertex{position, glyph.region.min + Vec2(at.x, 1 - at.y) * glyph.region.Size(),
                          Lerp(*m_Brush.look.fillBottom, m_Brush.look.fill, height)};
        };
        const std::array corners{corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})};
        constexpr std::array<std::uint32_t, 6> kIndices{0, 1, 2, 2, 1, 3};
        m_List.AddTriangles(glyph.page, corners, kIndices, stamp.toScreen, m_Brush.fillTint * m_Brush.tint);
    }

    DrawList& m_List;
    const TextBrush& m_Brush;
    Affine m_ToScreen;
    float m_RasterScale;
    bool m_OnGrid;
    Vec2 m_FirstPen;
    Rect m_Visible;
    GlyphCache& m_Cache = Service<GlyphCache>();
    float m_CapHeight = Service<Fonts>().CapHeight();
};

}  // namespace

void RasterScale::Follow(float pixelsPerUnit, float textSize) {
    // m_Shown stays as it was while the scale is near it, so a slow drift adds up until it counts
    // as a change.
    if (IsNear(pixelsPerUnit, m_Shown)) {
        m_FramesToRest = std::max(m_FramesToRest - 1, 0);
    } else {
        // Text that has only just appeared is taken to be at rest.
        m_FramesToRest = m_Shown == 0 ? 0 : kFramesToRest;
        m_Shown = pixelsPerUnit;
    }

    // In motion the raster scale is kept while the text shows at 0.5 to 1.2 times its size.
    // Otherwise a new one is chosen: for size 36 at scale 1.5, 54 / 1.2 = 45 goes up to 64 pixels,
    // a raster scale of about 1.78. The text then shows at 0.84 of its picture, well inside the
    // range.
    if (IsAtRest()) {
        m_Raster = m_Shown;
    } else if (m_Shown < m_Raster * kMostShrunk || m_Shown > m_Raster * kMostMagnified) {
        // Powers of two, which all text in motion shares.
        m_Raster = std::exp2(std::ceil(std::log2(m_Shown * textSize / kMostMagnified))) / textSize;
    }
}

void PaintText(DrawList& list, const TextLayout& layout, const TextBrush& brush, const Affine& toScreen,
               const RasterScale& scale) {
    const bool hasArea = scale.PixelsPerUnit() > 0 && std::isfinite(scale.PixelsPerUnit());
    if (layout.symbols.empty() || !hasArea || brush.tint.a <= 0) return;

    // No outline may cover a neighbour's fill. Pictures come last, which keeps the glyphs in one batch.
    Painter painter(list, layout, brush, toScreen, scale);
    if (brush.look.outlineWidth > 0) {
        for (const PlacedSymbol& placed : layout.symbols) painter.PaintOutline(placed);
    }
    for (const PlacedSymbol& placed : layout.symbols) painter.PaintFill(placed);
    for (const PlacedSymbol& placed : layout.symbols) painter.PaintSprite(placed);
}

}  // namespace quoffles
