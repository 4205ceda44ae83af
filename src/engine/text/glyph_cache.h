#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/text/fonts.h"

namespace quoffles {

struct CachedGlyph {
    TexturePtr page;
    Rect region;  ///< In fractions of the page, from its upper left corner.
    Rect quad;    ///< Around the pen, in the pixels of the raster.
    float size;   ///< The raster's size after rounding.
};

/// The glyphs of all text, rasterised on demand into a few shared textures. When those are full the
/// oldest is dropped, and whatever is still wanted from it moves to the new one. A Service.
class GlyphCache {
public:
    static constexpr int kPageSide = 1024;
    static constexpr std::size_t kMostPages = 3;

    /// Rounds `raster` so that near misses share a picture, and limits its size. Allocates only for a
    /// new picture. The result is valid until the next call.
    const CachedGlyph& Get(GlyphId glyph, const GlyphRaster& raster);

    std::size_t GlyphCount() const { return m_Glyphs.size(); }
    std::size_t PageCount() const { return m_Pages.size(); }

private:
    /// A row of the newest page, filled from the left with pictures of about its height.
    struct Shelf {
        Vec2i free;
        int height;
    };

    /// Finds room on the newest page, starting a new one if need be.
    Vec2i Reserve(Vec2i size);
    void StartPage();

    std::unordered_map<std::uint64_t, CachedGlyph> m_Glyphs;
    std::deque<TexturePtr> m_Pages;
    std::vector<Shelf> m_Shelves;
};

}  // namespace quoffles
