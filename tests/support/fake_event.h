#pragma once

#include "core/data/events/game_events.h"
#include "core/values/current_event.h"
#include "engine/runtime/service.h"

namespace quoffles {

/// A timed event that is the current one for as long as it lives. It is announced as it begins and as it
/// goes, as the event station does; `Finish` and `Resume` announce its end and a new start while it lives.
struct FakeEvent : Object, EventSource, IGameEvent {
    explicit FakeEvent(int id, std::string currency = "ScaryCoins") {
        item.id = id;
        item.currency = std::move(currency);
        Port<EventSource>::Provide(*this);
        Service<EventStationNews>().evEventStarted.Raise();
    }
    ~FakeEvent() override {
        // The port still names it while it goes: it is no event any more from here on.
        gone = true;
        Service<EventStationNews>().evEventFinished.Raise();
    }

    void Finish(int secondsLeft = 0) {
        timeUntilFinish = secondsLeft;
        Service<EventStationNews>().evEventFinished.Raise();
    }
    void Resume(int secondsLeft) {
        timeUntilFinish = secondsLeft;
        Service<EventStationNews>().evEventStarted.Raise();
    }

    const IGameEvent* CurrentEvent() const override { return gone ? nullptr : this; }
    const Data::GameEventItem& Item() const override { return item; }
    int Level() const override { return level; }
    int TimeUntilFinish() const override { return timeUntilFinish; }

    Data::GameEventItem item;
    int level = 1;
    int timeUntilFinish = 3600;
    bool gone = false;
};

}  // namespace quoffles
