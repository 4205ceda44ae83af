#pragma once

#include "engine/base/port.h"

namespace quoffles {

/// How much of the screen's top the HUD covers, for what floats over the board and should stay readable
/// below it. Provided by the HUD; without it nothing is covered.
class ScreenCover {
public:
    virtual ~ScreenCover() = default;

    /// In screen pixels from the top edge; 0 while the HUD is out of the screen.
    virtual float CoveredTop() const = 0;
};

/// How much of the screen's bottom the HUD's bar covers, for what should not speak from under it. Provided by
/// the bar; without it nothing is covered.
class BottomCover {
public:
    virtual ~BottomCover() = default;

    /// In screen pixels from the bottom edge; 0 while the bar is out of the screen.
    virtual float CoveredBottom() const = 0;
};

}  // namespace quoffles
