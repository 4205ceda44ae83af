#pragma once

#include <memory>

#include <cairo.h>

#include "tools/baker/raster.h"

namespace quoffles::baker {

/// Something for Cairo to draw on, transparent at first.
class CairoCanvas {
public:
    explicit CairoCanvas(Vec2i size);

    cairo_t* Context() const { return m_Context.get(); }
    Raster ToRaster() const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_Context{nullptr, &cairo_destroy};
};

}  // namespace quoffles::baker
