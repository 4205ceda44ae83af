#pragma once

#include "engine/assets/bitmap.h"

namespace quoffles {

class DrawList;

/// Paints a frame without a display, as a graphics card would: bilinear, at sub-pixel precision, and
/// with every pixel on a shared edge painted exactly once. The result is opaque.
///
///     const std::string file = Rasterize(Service<Renderer>().Still()).EncodePng();
Bitmap Rasterize(const DrawList& frame);

}  // namespace quoffles
