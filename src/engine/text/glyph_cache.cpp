/*
 * Keeps rasterized glyphs in shared texture pages, so that repeated text need not be drawn anew.
 * Get rounds a request to quarter pixels, looks it up by a packed key and, on a miss, has Fonts
 * draw it and Reserve find its place. Reserve fills shelves from left to right on the newest page.
 * When the pages run out, StartPage drops the oldest with its glyphs.
 */
#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/service.h"

namespace quoffles {

namespace {

constexpr float kSmallestSize = 4;
/// Larger text is magnified.
constexpr float kLargestSize = 256;
constexpr float kWidestOutlineInEms = 0.5f;
constexpr int kShelfHeightStep = 8;

/// A length in whole quarters of a pixel.
std::uint64_t ToQuarters(float pixels) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, where adding a half rounds.
    return static_cast<std::uint64_t>(pixels * 4 + 0.5f);
}

float FromQuarters(std::uint64_t quarters) {
    return static_cast<float>(quarters) / 4;
}

}  // namespace

const CachedGlyph& GlyphCache::Get(GlyphId glyph, const GlyphRaster& raster) {
    const float limited = std::clamp(raster.size, kSmallestSize, kLargestSize);
    const std::uint64_t size = ToQuarters(limited);
    // The outline shrinks or grows with the clamped size: 16 pixels at size 512 become 8 at size
    // 256, stored as 32 quarters.
    const std::uint64_t outline = ToQuarters(
        raster.outline > 0 ? limited * std::min(raster.outline / raster.size, kWidestOutlineInEms) : 0);
    const std::uint64_t shift = ToQuarters(std::clamp(raster.shift, 0.0f, 1.0f));
    // The limits above keep the fields apart: size is at most 1024, outline 512 and shift 4.
    const std::uint64_t key = size << 48 | outline << 32 | shift << 24 |
                              static_cast<std::uint64_t>(glyph.typeface) << 16 | glyph.index;
    if (const auto found = m_Glyphs.find(key); found != m_Glyphs.end()) return found->second;

    const GlyphImage image =
        Service<Fonts>().Rasterize(glyph, {FromQuarters(size), FromQuarters(outline), FromQuarters(shift)});
    const Vec2i corner = Reserve(image.pixels.Size());
    // Reserve may have started a page, so the last one is looked up only now.
    m_Pages.back()->Write(corner, image.pixels);

    const Vec2 extent(image.pixels.Size());
    const Rect region = Rect::FromSize(Vec2(corner) / float{kPageSide}, extent / float{kPageSide});
    // A later Get may erase this entry along with its page, so the reference is not for keeping.
    return m_Glyphs[key] = {m_Pages.back(), region, Rect::FromSize(image.offset, extent), FromQuarters(size)};
}

Vec2i GlyphCache::Reserve(Vec2i size) {
    // Rounds up to a whole step, 17 to 24, so that glyphs of similar height share a shelf.
    const int height = (size.y + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    auto shelf = std::ranges::find_if(
        m_Shelves, [&](const Shelf& it) { return it.height == height && it.free.x + size.x <= kPageSide; });
    if (shelf == m_Shelves.end()) {
        // Asked again after StartPage, which clears the shelves and so brings it back to 0.
        const auto top = [this] {
            return m_Shelves.empty() ? 0 : m_Shelves.back().free.y + m_Shelves.back().height;
        };
        if (m_Pages.empty() || top() + height > kPageSide) StartPage();
        shelf = m_Shelves.insert(m_Shelves.end(), {{0, top()}, height});
    }
    const Vec2i corner = shelf->free;
    shelf->free.x += size.x;
    return corner;
}

void GlyphCache::StartPage() {
    if (m_Pages.size() == kMostPages) {
        // A frame that has already drawn from the page keeps it alive.
        std::erase_if(m_Glyphs, [this](const auto& entry) { return entry.second.page == m_Pages.front(); });
        m_Pages.pop_front();
    }
    m_Pages.push_back(std::make_shared<Texture>(Bitmap(Vec2i(kPageSide), {255, 255, 255, 0})));
    m_Shelves.clear();
}

}  // namespace quoffles
