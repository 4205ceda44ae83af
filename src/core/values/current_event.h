#pragma once

#include "engine/base/port.h"
#include "engine/base/signal.h"

namespace quoffles {

namespace Data {
struct GameEventItem;
}

/// A timed event of the event station, as the rest of the game sees it.
class IGameEvent {
public:
    virtual ~IGameEvent() = default;

    /// Its row of the calendar, with its id and currency.
    virtual const Data::GameEventItem& Item() const = 0;
    /// The event level that the player has reached.
    virtual int Level() const = 0;
    /// In seconds. An event stays current for a while after this has reached 0.
    virtual int TimeUntilFinish() const = 0;
};

/// A port, provided by the event station.
class EventSource {
public:
    virtual ~EventSource() = default;

    virtual const IGameEvent* CurrentEvent() const = 0;
};

/// What the event station announces as an event begins and as it ends. A Service, so that whoever listens
/// hears it whether or not a station is there yet.
struct EventStationNews {
    Signal<> evEventStarted;
    Signal<> evEventFinished;
};

/// Null when there is none. Keep the pointer no longer than the current frame.
inline const IGameEvent* CurrentEvent() {
    const auto& source = Port<EventSource>::Get();
    return source ? source->CurrentEvent() : nullptr;
}

}  // namespace quoffles
