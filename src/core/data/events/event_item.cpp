/*
 * Decides whether a row tied to timed events is available, from its list of event ids and the
 * event passed in.
 */
#include "core/data/events/event_item.h"

#include <algorithm>

#include "core/data/events/game_events.h"

namespace quoffles::Data {

void IEventItem::Members(JsonMembers& m) {
    m("events", events);
}

bool IEventItem::IsEventItem(int eventId) const {
    return std::ranges::find(events, eventId) != events.end();
}

bool IEventItem::IsItemAvailable(const IGameEvent* gameEvent, bool availableWhenFinished) const {
    if (!IsEventItem()) return true;
    // The null test must come first, as the time is read through the pointer.
    if (!gameEvent || (gameEvent->TimeUntilFinish() == 0 && !availableWhenFinished)) return false;
    return IsEventItem(gameEvent->Item().id);
}

}  // namespace quoffles::Data
