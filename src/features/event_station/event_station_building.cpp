/*
 * Ties the event station building to the running event. Registration gives the building kind its
 * class and its tap action, and each restored building listens for events that start or finish. On
 * either signal it updates its appearance, for which CompleteAnimationName derives the name from
 * the event current at that moment.
 */
#include "features/event_station/event_station_building.h"

#include <fmt/core.h>

#include "engine/runtime/service.h"
#include "features/event_station/event_station_requests.h"
#include "features/event_station/event_station_service.h"
#include "objects/buildings/building_factory.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"

namespace quoffles::EventStation {

std::string EventStationBuilding::CompleteAnimationName() {
    const IGameEvent* event = quoffles::CurrentEvent();
    // Without a running event the plain name is used. Otherwise the building level is appended, so
    // level 3 gives "complete3".
    if (IsNullOrFinished(event)) return std::string(A_COMPLETE);
    return fmt::format("{}{}", A_COMPLETE, event->Item().buildingLevel);
}

void EventStationBuilding::OnRestore() {
    Building::OnRestore();
    EventStationNews& news = Service<EventStationNews>();
    // Both signals are needed, because the animation name changes when an event begins and again
    // when it ends.
    news.evEventStarted.Connect(*this, [this] { UpdateAppearance(); });
    news.evEventFinished.Connect(*this, [this] { UpdateAppearance(); });
}

void RegisterEventStationKinds() {
    BuildingKinds& buildings = Service<BuildingKinds>();
    buildings.RegisterClass<EventStationBuilding>(EventStationService::kBuildingKind);
    buildings.RegisterDefaultAction(
        EventStationService::kBuildingKind, [](Building&) -> std::function<void()> {
            return [] {
                // The event is looked up at the tap, not at registration, so one registered action
                // serves whichever event runs later, or none.
                if (!IsNullOrFinished(quoffles::CurrentEvent())) {
                    DialogManager::Open(ShowEventStation{});
                    return;
                }
                const auto dialog = DialogManager::CreateMessageDialog(Lang::GetString("message"),
                                                                       Lang::GetString("no_event_festival"));
                if (!dialog) return;
                dialog->AddOKButton();
                dialog->Show();
            };
        });
}

}  // namespace quoffles::EventStation
