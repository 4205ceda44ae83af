/*
 * Sends the bees on trips that are paid for and answered with resources. The long trip is the
 * first variant and runs in two halves: StartLongTravel takes the price and sets the end time,
 * then, once CheckBeeTravelTime has reported the end, FinishLongTravel pays out. RunFastTravel
 * does both halves at once for the variant it is given. Both ways raise the variant's stage in
 * m_TravelStages, which picks the row of prices for the following trip.
 */
#include <stdexcept>

#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "economy/player/player.h"
#include "features/bee_garden/bee_service.h"

namespace quoffles {

// m_TravelTime is the moment of return, not a length: with a return at 500 and the clock at 380
// this gives 120, and past the return it goes negative.
double BeeService::TravelTime() const {
    return m_TravelTime - CurTime();
}

int BeeService::GetTravelStage(TravelVariant travel) const {
    const auto index = static_cast<std::size_t>(travel);
    if (index >= m_TravelStages.size()) throw std::out_of_range("travel");
    return m_TravelStages[index];
}

NKind BeeService::GetTravelCost(TravelVariant travel) const {
    const Data::BeeTravelInfo& row = m_Tables.travels->GetTravelInfo(GetTravelStage(travel));
    switch (travel) {
        case TravelVariant::First:
            return row.priceSlot1;
        case TravelVariant::Second:
            return row.priceSlot2;
        case TravelVariant::Third:
            return row.priceSlot3;
    }
    throw std::out_of_range("travel");
}

void BeeService::StartLongTravel() {
    if (m_IsTraveling) throw std::logic_error("[BeeService.StartLongTravel] Already traveling");
    if (!Player::Instance()->TakeOrShowMissing(GetTravelCost(TravelVariant::First), Visualize::Yes)) return;
    // The price was read at the old stage; raising it only now leaves the next row's price to the
    // next trip.
    m_TravelStages[0] += 1;
    m_IsTraveling = true;
    m_TravelTime = CurTime() + m_References->travelTime;
    MarkDirty();
    ActionBus::Report(QuestAction::AC_SEND_BEES_TO_TRAVEL, {}, 1);
}

// Reports the end once: zeroing m_TravelTime makes later calls return false, while m_IsTraveling
// stays set until FinishLongTravel, so no new long trip can start in between.
bool BeeService::CheckBeeTravelTime() {
    if (!m_IsTraveling || m_TravelTime == 0 || m_TravelTime - CurTime() > 0) return false;
    m_TravelTime = 0;
    return true;
}

std::vector<NKind> BeeService::FinishLongTravel() {
    m_IsTraveling = false;
    MarkDirty();
    std::vector<NKind> reward = CreateTravelReward(TravelVariant::First);
    Player::Instance()->AddResources(reward, Visualize::No);
    ActionBus::Report(QuestAction::AC_GET_BEE_TRAVEL_REWARD, {}, 1);
    return reward;
}

std::optional<std::vector<NKind>> BeeService::RunFastTravel(TravelVariant travel) {
    const NKind cost = GetTravelCost(travel);
    if (!Player::Instance()->TakeOrShowMissing(cost, Visualize::Yes)) return std::nullopt;
    // GetTravelCost has thrown by now for a variant outside the stages, so this index is in range.
    m_TravelStages[static_cast<std::size_t>(travel)] += 1;
    MarkDirty();
    std::vector<NKind> reward = CreateTravelReward(travel);
    Player::Instance()->AddResources(reward, Visualize::No);
    ActionBus::Report(QuestAction::AC_GET_BEE_TRAVEL_REWARD, {}, 1);
    return reward;
}

std::vector<NKind> BeeService::CreateTravelReward(TravelVariant travel) const {
    const std::vector<NKindRange>* ranges = nullptr;
    switch (travel) {
        case TravelVariant::First:
            ranges = &m_References->travelReward1;
            break;
        case TravelVariant::Second:
            ranges = &m_References->travelReward2;
            break;
        case TravelVariant::Third:
            ranges = &m_References->travelReward3;
            break;
    }
    if (!ranges) throw std::out_of_range("travel");
    std::vector<NKind> reward;
    for (const NKindRange& range : *ranges) {
        // A kind that starts with "bx_" names a box, and one random element of it is given in its
        // place.
        if (range.kind.starts_with("bx_")) {
            const Data::BeeBoxInfo* box = m_Tables.boxes->FindItem(range.kind);
            if (!box) throw std::logic_error("The bee boxes have no " + range.kind);
            reward.push_back(box->RandomElement());
        } else {
            reward.push_back(range.ToNKind());
        }
    }
    return reward;
}

void BeeService::ResetTravels() {
    m_TravelStages = {1, 1, 1};
}

}  // namespace quoffles
