#pragma once

#include "engine/base/geometry.h"

union SDL_Event;

namespace quoffles {

class Input;

/// Feeds `input` with an event of the mouse, a touch screen or the keyboard, and ignores any other. The
/// window's size in its own units and in pixels differ on a dense display.
void FeedInput(Input& input, const SDL_Event& event, Vec2i units, Vec2i pixels);

}  // namespace quoffles
