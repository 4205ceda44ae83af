/*
 * Gives the valley record its JSON form: each field is paired with its key, and the record's list
 * holds the summary under "desc". Stored valleys use these keys, so a renamed key no longer finds
 * what was saved under the old one.
 */
#include "save/game_state/farm_record.h"

#include "engine/data/json_members.h"

namespace quoffles {

void RemoteFarmSerializationData::Descriptor::Members(JsonMembers& m) {
    m("farmId", farmId);
    m("level", level);
    m("exp", exp);
    m("golds", golds);
    m("coins", coins);
    m("comfort", comfort);
    m("nickname", nickname);
    m("friendly", friendly);
    m("time_offset", time_offset);
    // When a found farm is adopted, 0 leaves the device's pack number alone, whereas null clears
    // it.
    m("x2packnum", x2packnum);
}

void RemoteFarmSerializationData::Members(JsonMembers& m) {
    m("desc", desc);
    m("achievements", achievements);
    m("level", level);
    m("hedgehog", hedgehog);
    m("quests", quests);
    m("storage", storage);
    m("backpack", backpack);
    m("mailbox", mailbox);
    m("festivals", festivals);
    m("researches", researches);
    m("npc_requests", npc_requests);
    m("daily_gifts", daily_gifts);
    m("guest_houses", guest_houses);
    m("tailor_comp", tailor_comp);
    m("puzzles", puzzles);
    m("bee", bee);
    m("gameEvent", gameEvent);
    m("tiger_house", tiger_house);
    m("sale_groups", sale_groups);
    m("newbies_bonuses", newbies_bonuses);
}

}  // namespace quoffles
