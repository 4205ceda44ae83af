#pragma once

#include <vector>

#include "tools/baker/raster.h"

namespace quoffles::baker {

using Polygon = std::vector<Vec2>;

/// Positive for a polygon that runs clockwise on the screen.
float SignedArea(const Polygon& polygon);

/// A coarse polygon around each patch that is at least half opaque, clockwise, in pixels.
/// Holes count as solid, and specks are left out.
std::vector<Polygon> TraceOutline(const Raster& raster);

}  // namespace quoffles::baker
