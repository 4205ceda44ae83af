/*
 * Binds an NPC row to its JSON names, after the members of KindItem.
 */
#include "core/data/board/npc.h"

namespace quoffles::Data {

void NPCItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    m("defaultBool", defaultBool);
    m("period", period);
    m("percentage", percentage);
    m("rewards", rewards);
}

}  // namespace quoffles::Data
