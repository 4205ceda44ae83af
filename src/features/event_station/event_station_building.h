#pragma once

#include <string>

#include "objects/buildings/building.h"

namespace quoffles::EventStation {

/// The building "bl_event_station": it shows the look of the running event ("complete" and the event's
/// building level), and its tap opens the event's dialog, or says that no event runs.
class EventStationBuilding final : public Building {
public:
    std::string CompleteAnimationName() override;

protected:
    void OnRestore() override;
};

/// Gives "bl_event_station" its class and its tap. At launch.
void RegisterEventStationKinds();

}  // namespace quoffles::EventStation
