#pragma once

#include "engine/host/game.h"

namespace quoffles {

/// A small game that uses a little of every part of the engine, and nothing above it.
///
/// Behind is a meadow of sprites: a drag pans it, a pinch zooms it, and a tap sends the "Ball" rolling
/// there. In front is a card with rich text in English and Russian and a "List" whose rows, from "Row 1"
/// to "Row 30", show their number in "Status". "Ask" covers it all with a "Question".
Game SampleGame();

}  // namespace quoffles
