/*
 * Turns characters into glyph indices, measurements and pixels by way of FreeType. Open loads a
 * face on first use and keeps it, and the measuring methods and Rasterize all go through it.
 * Measurements are read in unscaled font units and divided by the em, so they do not depend on the
 * size that Rasterize last set on the same face.
 */
#include "engine/text/fonts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

#include "engine/platform/shipped_files.h"
#include "engine/runtime/service.h"
#include "engine/text/kerning_table.h"

namespace quoffles {

namespace {

/// In the order of Typeface.
constexpr std::array kFontFiles{"fonts/Comfortaa-Regular.ttf", "fonts/Comfortaa-Bold.ttf",
                                "fonts/DejaVuSans.ttf"};

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

/// Owns a FreeType object that `Free` releases.
template <class Pointer, auto Free>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, FreeWith<Free>>;

void Check(FT_Error error, std::string_view action) {
    if (error) throw std::runtime_error(fmt::format("Cannot {} (FreeType error {})", action, error));
}

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    // 1.5 pixels become 96.
    return std::lround(pixels * 64);
}

std::vector<std::uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    // With no buffer this call only asks for the length. It fails for a font without the table,
    // which gives an empty result instead of an exception.
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length)) return {};
    std::vector<std::uint8_t> bytes(length);
    Check(FT_Load_Sfnt_Table(face, tag, 0, bytes.data(), &length), "read a font table");
    return bytes;
}

/// Fills the holes, as in "e" or "&", that an outline of that width closes or nearly closes. The stroker
/// would turn them inside out and leave a speck.
void FillSmallHoles(FT_Outline& shape, FT_Pos outline) {
    const FT_Orientation solid = FT_Outline_Get_Orientation(&shape);
    // FreeType stores the index of each contour's last point. With ends at 3 and 7, the second
    // contour has first = 4 and last = 3, which makes four points.
    for (int i = 0, first = 0; i < shape.n_contours; first = shape.contours[i++] + 1) {
        auto last = static_cast<short>(shape.contours[i] - first);
        // Borrows the points of `shape` instead of copying them, so reversing this contour changes
        // the glyph itself.
        FT_Outline contour{1, static_cast<short>(last + 1), shape.points + first, shape.tags + first, &last};
        FT_BBox bounds{};
        FT_Outline_Get_CBox(&contour, &bounds);
        const FT_Pos narrowest = std::min(bounds.xMax - bounds.xMin, bounds.yMax - bounds.yMin);
        // The outline grows into a hole from both sides and closes it up to twice its width; the
        // extra half catches the nearly closed. An outline of 2 pixels (128) fills holes narrower
        // than 5 (320). Holes run against the solid contours, and once reversed they count as
        // solid.
        if (narrowest < outline * 5 / 2 && FT_Outline_Get_Orientation(&contour) != solid) {
            FT_Outline_Reverse(&contour);
        }
    }
}

/// Runs one of FreeType's operations that swap a glyph for a new one.
template <class Operation>
void Transform(Owned<FT_Glyph, FT_Done_Glyph>& glyph, Operation operation) {
    // The operation puts its new glyph in `result` and must not free the old one, which `glyph`
    // owns until the reset. If it fails, `glyph` is unchanged.
    FT_Glyph result = glyph.get();
    Check(operation(&result), "draw a glyph");
    if (result != glyph.get()) glyph.reset(result);
}

GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
    constexpr int kMargin = 1;
    const Vec2i size(glyph.bitmap.width, glyph.bitmap.rows);
    // FreeType gives the top edge above the baseline, while the offset is to the lower one. With
    // top 10 and 12 rows the image starts at -2, and the margin makes that -3.
    GlyphImage image{Bitmap(size + 2 * kMargin, {255, 255, 255, 0}),
                     Vec2i(glyph.left, glyph.top - size.y) - kMargin};
    for (int y = 0; y < size.y; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than the width.
        const unsigned char* row = glyph.bitmap.buffer + std::ptrdiff_t{y} * glyph.bitmap.pitch;
        for (int x = 0; x < size.x; ++x) image.pixels.At(x + kMargin, y + kMargin).a = row[x];
    }
    return image;
}

}  // namespace

struct Fonts::Face {
    Owned<FT_Face, FT_Done_Face> handle;
    KerningTable kerning;
    float capHeight = 0;
    FT_Pos size = 0;  ///< The one that the face is set to.

    float ToEms(long units) const { return static_cast<float>(units) / handle->units_per_EM; }
};

Fonts::Fonts() {
    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library), "start the font library");
    // m_Library is declared before m_Faces and so is released after them. FT_Done_FreeType also
    // frees any open faces, which FT_Done_Face would then free again.
    m_Library.reset(library, FT_Done_FreeType);
}

// Defined here because destroying m_Faces needs the complete Face.
Fonts::~Fonts() = default;

void Fonts::OpenAll() {
    for (const Typeface typeface : {Typeface::Regular, Typeface::Bold, Typeface::Fallback}) Open(typeface);
}

Fonts::Face& Fonts::Open(Typeface typeface) {
    const auto slot = static_cast<std::size_t>(typeface);
    if (m_Faces[slot]) return *m_Faces[slot];

    const std::string path = Service<ShippedFiles>().Path(kFontFiles[slot]);
    FT_Face handle = nullptr;
    Check(FT_New_Face(m_Library.get(), path.c_str(), 0, &handle), "open the font " + path);
    auto face = std::make_unique<Face>();
    face->handle.reset(handle);
    face->kerning = KerningTable(ReadTable(handle, TTAG_GPOS));
    Check(FT_Load_Char(handle, 'H', FT_LOAD_NO_SCALE), "measure the font " + path);
    // An H stands on the baseline with a flat top, so its bearing is the height of capitals: 1400
    // units in an em of 2000 give 0.7.
    face->capHeight = face->ToEms(handle->glyph->metrics.horiBearingY);
    // The slot is filled only once every step has worked, so after a failure the next call tries
    // again.
    return *(m_Faces[slot] = std::move(face));
}

GlyphId Fonts::Find(char32_t character, bool bold) {
    for (const Typeface typeface : {bold ? Typeface::Bold : Typeface::Regular, Typeface::Fallback}) {
        // Index 0 means that the font lacks the character, which sends the search on to the
        // fallback.
        if (const FT_UInt index = FT_Get_Char_Index(Open(typeface).handle.get(), character)) {
            return {typeface, static_cast<std::uint16_t>(index)};
        }
    }
    return {Typeface::Fallback, 0};
}

float Fonts::Advance(GlyphId glyph) {
    const Face& face = Open(glyph.typeface);
    FT_Fixed units = 0;
    Check(FT_Get_Advance(face.handle.get(), glyph.index, FT_LOAD_NO_SCALE, &units), "measure a glyph");
    return face.ToEms(units);
}

float Fonts::Kerning(GlyphId left, GlyphId right) {
    // Glyph indices mean something only within their own font, so no pair spans two.
    if (left.typeface != right.typeface) return 0;
    const Face& face = Open(left.typeface);
    return face.ToEms(face.kerning.Between(left.index, right.index));
}

float Fonts::CapHeight() {
    return Open(Typeface::Bold).capHeight;
}

GlyphImage Fonts::Rasterize(GlyphId glyph, const GlyphRaster& raster) {
    Face& face = Open(glyph.typeface);
    const FT_Face handle = face.handle.get();
    if (const FT_Pos size = ToFixed(raster.size); size != face.size) {
        // At 72 dots per inch a point is a pixel, so the size can be given in pixels.
        Check(FT_Set_Char_Size(handle, 0, size, 72, 72), "size a font");
        face.size = size;
    }
    // Light hinting moves only horizontal strokes onto the pixel grid, so widths stay as laid out.
    Check(FT_Load_Glyph(handle, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP), "load a glyph");
    // This and the filling of holes edit the loaded outline in place, so they must come before
    // FT_Get_Glyph copies it.
    FT_Outline_Translate(&handle->glyph->outline, ToFixed(raster.shift), 0);
    if (raster.outline > 0) FillSmallHoles(handle->glyph->outline, ToFixed(raster.outline));

    FT_Glyph copy = nullptr;
    Check(FT_Get_Glyph(handle->glyph, &copy), "load a glyph");
    Owned<FT_Glyph, FT_Done_Glyph> shape(copy);

    if (raster.outline > 0) {
        FT_Stroker stroker = nullptr;
        Check(FT_Stroker_New(m_Library.get(), &stroker), "outline a glyph");
        // Frees the stroker even if Transform throws.
        const Owned<FT_Stroker, FT_Stroker_Done> owner(stroker);
        FT_Stroker_Set(stroker, ToFixed(raster.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // The first false picks the outer border, which leaves one grown shape; the second keeps
        // the old glyph for Transform to free.
        Transform(shape, [&](FT_Glyph* it) { return FT_Glyph_StrokeBorder(it, stroker, false, false); });
    }
    Transform(shape,
              [](FT_Glyph* it) { return FT_Glyph_To_Bitmap(it, FT_RENDER_MODE_NORMAL, nullptr, false); });
    return ToImage(*reinterpret_cast<FT_BitmapGlyph>(shape.get()));
}

}  // namespace quoffles
