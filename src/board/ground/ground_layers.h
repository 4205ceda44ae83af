#pragma once

namespace quoffles::GroundLayers {

// The sort layers of what dresses the valley, around the board's objects at 0 and under the bubbles at 100.
inline constexpr int kGrass = -30;
inline constexpr int kLand = -20;
inline constexpr int kScatter = -10;
inline constexpr int kFrame = 40;
inline constexpr int kClouds = 50;

}  // namespace quoffles::GroundLayers
