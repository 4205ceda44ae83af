#pragma once

#include <functional>

#include "features/event_station/event_station_service.h"

namespace quoffles {

/// The event station's dialog: the order board of the running event, or its level's gift box.
struct ShowEventStation {};

/// What leaving the last event gave the player. `onClosed` runs once the dialog has gone.
struct ShowEventMigration {
    EventStation::EventMigration migration;
    std::function<void()> onClosed;
};

}  // namespace quoffles
