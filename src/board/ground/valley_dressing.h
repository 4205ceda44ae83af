#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"

namespace quoffles {

class Node;
struct LevelAreasData;

/// The board's cells that the valley's areas reach, as the rectangle around them.
struct CellSpan {
    Vec2i first{};
    Vec2i size{};
};
CellSpan SpanOf(const LevelAreasData& areas);

/// The area of each cell of `span`, row by row along x, 0 where none reaches.
std::vector<std::uint8_t> AreasOf(const LevelAreasData& areas, const CellSpan& span);

/// The world rectangle that a span of cells covers on screen.
Rect WorldBoundsOf(const CellSpan& span);

/// Lays the valley's grass, its land and its edge with the clouds under `root`: the shipped valley's ground
/// and land (content/levels/valley.land.json), at the look of the valley scene.
void DressValley(Node& root);

}  // namespace quoffles
