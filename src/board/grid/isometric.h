#pragma once

#include "core/level/cell.h"

/// Between the board and the world, where a cell is a diamond twice as wide as it is high. A step in x
/// goes right and down, a step in y left and down, and what is lower on the screen is nearer.
namespace quoffles::Isometric {

/// The diamond's extent in world units.
inline constexpr Vec2 kCellSize{0.36f, 0.18f};

/// The world point of a board point, where whole numbers are the top corners of cells. It is linear, so
/// it also turns a way on the board into a way in the world.
Vec3 Project(Vec2 point);

/// The world point at the centre of the cell `pos`, which may have fractions.
Vec3 PosToScreen(Vec2 pos);
/// At the place of `pos` and the depth of `posForDepth`.
Vec3 PosToScreen(Vec2 pos, Vec2 posForDepth);

/// The cell whose diamond holds a world point.
Cell ScreenToPos(Vec2 screen);
/// The board point, with fractions, whose PosToScreen is the world point: the cell of ScreenToPos is the
/// nearest whole one.
Vec2 ScreenToPoint(Vec2 screen);

/// The local position of a picture of a frame animation. `offset` and `size` are in cells, and
/// `imageOffset` is in world units.
Vec3 ImagePosition(Vec2 offset, Vec2i size, Vec2 imageOffset);

/// How much deeper a picture lies for each world unit to the right when it stands along its footprint's
/// diagonal. Zero for a square.
float FootprintSlope(Vec2i size);

}  // namespace quoffles::Isometric
