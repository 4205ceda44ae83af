#pragma once

#include "engine/base/color.h"

namespace quoffles {

/// The rim that highlights a sprite. The default is invisible.
struct Outline {
    Color color = Color::Clear();
    float width = 0.04f;  ///< In the sprite's own units.

    bool IsVisible() const { return color.a > 0 && width > 0; }
};

}  // namespace quoffles
