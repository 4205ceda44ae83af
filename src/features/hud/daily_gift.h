#pragma once

#include "engine/base/signal.h"

namespace quoffles {

/// Whether a daily gift waits for the player: the feature that hands out the gifts sets it, and the top
/// HUD shows its button, which shakes, while it does. A Service, which lives the whole run; until a feature
/// sets it, no gift waits.
class DailyGiftAvailability {
public:
    bool IsAvailable() const { return m_Available; }
    /// Raises evAvailabilityChanged when it changes.
    void SetAvailable(bool available);

    Signal<bool> evAvailabilityChanged;

private:
    bool m_Available = false;
};

}  // namespace quoffles
