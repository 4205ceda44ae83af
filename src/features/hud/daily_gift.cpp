/*
 * Stores the new state before raising the event, and ignores a repeated value.
 */
#include "features/hud/daily_gift.h"

namespace quoffles {

void DailyGiftAvailability::SetAvailable(bool available) {
    if (available == m_Available) return;
    m_Available = available;
    evAvailabilityChanged.Raise(available);
}

}  // namespace quoffles
