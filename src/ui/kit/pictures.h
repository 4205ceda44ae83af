#pragma once

#include "engine/widgets/image.h"
#include "ui/kit/element.h"

// Bind any of these to an Image, which is the picture and not its frame. Without a sprite's name they are
// blank until code gives them one.

namespace quoffles::ui {

/// Undistorted in a square of `size`. Taps go through it.
Element Picture(std::string_view sprite, ByOrientation<float> size = kIconSize);
Element Picture(ByOrientation<float> size = kIconSize);

/// A picture on a soft disc.
Element Portrait(std::string_view sprite, ByOrientation<float> size = kPortraitSize);
Element Portrait(ByOrientation<float> size = kPortraitSize);

/// A picture in a square frame, with room for a count at its foot. Bind a Label for that.
Element Slot(std::string_view sprite, ByOrientation<float> size = kSlotSize);
Element Slot(ByOrientation<float> size = kSlotSize);

/// Puts a sprite behind all that is on `node`, nine-sliced to its box.
Image& AddBackground(Node& node, std::string_view sprite);

}  // namespace quoffles::ui
