#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/assets/bitmap.h"
#include "engine/base/geometry.h"

struct FT_LibraryRec_;

namespace quoffles {

enum class Typeface : std::uint8_t { Regular, Bold, Fallback };

struct GlyphId {
    Typeface typeface = Typeface::Regular;
    std::uint16_t index = 0;

    bool operator==(const GlyphId&) const = default;
};

/// How a glyph is to be turned into pixels. All lengths are in pixels.
struct GlyphRaster {
    float size = 0;     ///< The height of the em.
    float outline = 0;  ///< How far the shape is grown on every side, with round corners.
    float shift = 0;    ///< To the right, for a pen that stands between two pixels.
};

struct GlyphImage {
    /// White, with the coverage as alpha, inside an empty margin that makes it safe to filter.
    Bitmap pixels;
    /// Of the lower left corner, from the pen on the baseline.
    Vec2i offset;
};

/// The game's typefaces. Lengths are in ems and the same at every size. A Service; each font file
/// is opened when first needed, and one that cannot be opened throws.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// Finds a missing or damaged file now.
    void OpenAll();

    /// The glyph of the game's own font, else the fallback's, else an empty box.
    GlyphId Find(char32_t character, bool bold);
    float Advance(GlyphId glyph);
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(GlyphId left, GlyphId right);
    /// The height of capitals and digits, which is what the eye centres.
    float CapHeight();

    GlyphImage Rasterize(GlyphId glyph, const GlyphRaster& raster);

private:
    struct Face;
    Face& Open(Typeface typeface);

    std::shared_ptr<FT_LibraryRec_> m_Library;
    std::array<std::unique_ptr<Face>, 3> m_Faces;
};

}  // namespace quoffles
