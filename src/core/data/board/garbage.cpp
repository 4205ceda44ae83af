/*
 * Binds a garbage row to its JSON names. The row has two bases with a Members of their own, so
 * both are called: KindItem's, then IEventItem's for the events list.
 */
#include "core/data/board/garbage.h"

namespace quoffles::Data {

void GarbageItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    IEventItem::Members(m);
    m("group", group);
    m("specialGroup", specialGroup);
    m("eventGroup", eventGroup);
    m("tool", tool);
    m("minStamina", minStamina);
    m("maxStamina", maxStamina);
    m("probability", probability);
    m("kickPrice", kickPrice);
    m("expansions", expansions);
    m("useEnergy", useEnergy);
    m("IsShownInTravels", IsShownInTravels);
    m("IsEventMigrate", IsEventMigrate);
    m("ReplaceOnExpiration", ReplaceOnExpiration);
}

}  // namespace quoffles::Data
