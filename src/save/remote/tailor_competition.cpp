/*
 * Ties the fields of a competition, its competitors and their outfits to their JSON names.
 */
#include "save/remote/tailor_competition.h"

#include "engine/data/json_members.h"

namespace quoffles::RemotingAPI {

void Outfit::Members(JsonMembers& m) {
    m("cu_vest", vest);
    m("cu_hat", hat);
    m("cu_boots", boots);
}

void TailorCompetitor::Members(JsonMembers& m) {
    m("cu_id", userId);
    m("cu_level", level);
    m("cu_name", nickname);
    m("cu_value", yarn);
    // Passes on the same m, so the clothes lie flat among the competitor's own members instead of
    // in a nested object.
    outfit.Members(m);
}

void TailorCompetition::Members(JsonMembers& m) {
    m("c_id", id);
    m("c_finish_ts", competitionFinishTime);
    m("c_start_next_ts", nextCompetitionStartTime);
    m("c_users", users);
    m("c_top_winner", top_winner);
    m("c_top_ts", globalRatingUpdate);
}

}  // namespace quoffles::RemotingAPI
