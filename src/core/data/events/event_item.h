#pragma once

#include <vector>

#include "core/values/current_event.h"
#include "engine/data/json_members.h"

namespace quoffles::Data {

/// The side of a row that ties it to timed events.
struct IEventItem {
    std::vector<int> events;  ///< Empty for an item of no event.

    bool IsEventItem() const { return !events.empty(); }
    bool IsEventItem(int eventId) const;
    /// An item of no event always is; any other while one of its events runs.
    bool IsItemAvailable(const IGameEvent* gameEvent, bool availableWhenFinished = false) const;

    void Members(JsonMembers& m);
};

}  // namespace quoffles::Data
