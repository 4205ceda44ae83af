#pragma once

#include "engine/host/game.h"

namespace quoffles {

/// The game, as the window and the test driver launch it.
Game QuofflesGame();

}  // namespace quoffles
