#pragma once

#include "engine/assets/bitmap.h"

namespace quoffles {

/// A texture is halved at most this often: any further, and neighbours on an atlas run into one another.
inline constexpr int kMaxHalvings = 2;

/// The picture at half its size, rounded up. Transparent pixels lend it none of their colour.
Bitmap Halved(const Bitmap& picture);

}  // namespace quoffles
