#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/signal.h"

namespace quoffles {

/// The Port through which bubbles follow the board. It is provided while a board is loaded; without one
/// no tap on the board closes a bubble, and the bubble layer keeps its usual scale.
class BubbleBoard {
public:
    /// Raised by every tap that reaches the board itself.
    virtual Signal<>& BoardTapped() = 0;
    /// Raised whenever the board's mode changes.
    virtual Signal<>& ModeChanged() = 0;
    virtual bool IsFishing() const = 0;

protected:
    ~BubbleBoard() = default;
};

/// The Port through which bubbles over the board learn what they should leave in sight: where help points.
/// Provided by the quests' help; without it no bubble steps aside.
class BubbleKeepClear {
public:
    /// In world units.
    virtual std::vector<Rect> KeepClear() const = 0;

protected:
    ~BubbleKeepClear() = default;
};

}  // namespace quoffles
