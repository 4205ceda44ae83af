/*
 * Each call finds the one ActionBus service and raises its signals before it returns, so a caller
 * needs no bus at hand.
 */
#include "core/actions/action_bus.h"

#include "engine/runtime/service.h"

namespace quoffles {

void ActionBus::Report(std::string_view action, std::string_view kind, float amount) {
    const ActionBus& bus = Service<ActionBus>();
    const Deed deed{action, kind, amount};
    bus.evDeed.Raise(deed);
    // Raised only after the quest listeners have returned, with the same deed.
    bus.evAchievementDeed.Raise(deed);
}

void ActionBus::ReportToQuests(std::string_view action, std::string_view kind, float amount) {
    Service<ActionBus>().evDeed.Raise({action, kind, amount});
}

void ActionBus::ReportToAchievements(std::string_view action, std::string_view kind) {
    // No amount is given, so Deed's own 1 stands.
    Service<ActionBus>().evAchievementDeed.Raise({action, kind});
}

void ActionBus::ReportObjectClick(std::string_view objectName) {
    Service<ActionBus>().evObjectClick.Raise(objectName);
}

}  // namespace quoffles
