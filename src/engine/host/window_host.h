#pragma once

#include "engine/host/game.h"

namespace quoffles {

/// Plays `game` in a window, on the real device, until either asks to quit, and gives the exit code.
/// Throws when the launch fails.
int RunInWindow(const Game& game, const LaunchOptions& options);

}  // namespace quoffles
