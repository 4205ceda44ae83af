#pragma once

#include "engine/host/game.h"

namespace quoffles {

/// Plays `game` in a window, on the real device, until either asks to quit, and gives the exit code.
/// Without a data folder it uses the player's own. Throws when the launch fails.
int RunInWindow(const Game& game, LaunchOptions options);

}  // namespace quoffles
