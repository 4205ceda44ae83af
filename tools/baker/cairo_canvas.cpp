/*
 * Gives Cairo an image surface to draw on, and turns the result into a Raster whose colours are no
 * longer multiplied by alpha.
 */
#include "tools/baker/cairo_canvas.h"

#include <cstring>
#include <stdexcept>

namespace quoffles::baker {
namespace {

// Cairo stores each colour multiplied by alpha, so this divides it out again, rounding to the
// nearest: alpha 128 with channel 64 gives (64 * 255 + 64) / 128 = 128. Alpha 0 is handled apart,
// as it would divide by zero.
Rgba FromPremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>((((argb >> shift) & 0xff) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

CairoCanvas::CairoCanvas(Vec2i size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y);
    m_Context.reset(cairo_create(surface));
    // The context holds its own reference, so the surface lives as long as m_Context.
    cairo_surface_destroy(surface);
    if (const cairo_status_t status = cairo_status(Context())) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
}

Raster CairoCanvas::ToRaster() const {
    cairo_surface_t* surface = cairo_get_target(Context());
    cairo_surface_flush(surface);
    Raster raster({cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)});
    const unsigned char* row = cairo_image_surface_get_data(surface);
    // Rows lie a stride apart, which may be more than four bytes times the width.
    for (int y = 0; y < raster.Size().y; ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < raster.Size().x; ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, row + x * sizeof argb, sizeof argb);
            raster.At(x, y) = FromPremultiplied(argb);
        }
    }
    return raster;
}

}  // namespace quoffles::baker
