#pragma once

#include "core/data/events/game_events.h"
#include "core/values/current_event.h"

namespace quoffles {

/// A timed event that is the current one for as long as it lives.
struct FakeEvent : Object, EventSource, IGameEvent {
    explicit FakeEvent(int id, std::string currency = "ScaryCoins") {
        item.id = id;
        item.currency = std::move(currency);
        Port<EventSource>::Provide(*this);
    }

    const IGameEvent* CurrentEvent() const override { return this; }
    const Data::GameEventItem& Item() const override { return item; }
    int Level() const override { return level; }
    int TimeUntilFinish() const override { return timeUntilFinish; }

    Data::GameEventItem item;
    int level = 1;
    int timeUntilFinish = 3600;
};

}  // namespace quoffles
