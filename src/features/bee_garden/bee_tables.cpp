/*
 * Binds the rows of the bee garden's tables to their data keys and holds the few lookups that need
 * logic. Each Members method names the keys of one row type, and rows that contain other rows rely
 * on the inner type's own Members. BeeBoxInfo draws a random prize from a box, while BeeLevels and
 * BeeTravels search their rows by number instead of by kind.
 */
#include "features/bee_garden/bee_tables.h"

#include <algorithm>
#include <stdexcept>

#include "core/values/weighted_choice.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"

namespace quoffles::Data {

void BeeLevelInfo::Members(JsonMembers& m) {
    // The base adds its own members first. Rows that derive from KindItem are looked up by kind,
    // so leaving this call out would break those lookups.
    KindItem::Members(m);
    m("level", level);
    m("slots", slots);
    m("requirements", requirements);
    m("price", price);
}

void BeeReferencesInfo::Members(JsonMembers& m) {
    KindItem::Members(m);
    m("ordersRequirement", ordersRequirement);
    m("ordersAmount", ordersAmount);
    m("ordersDuration", ordersDuration);
    m("ordersStartPoint", ordersStartPoint);
    m("ordersEnterTime", ordersEnterTime);
    m("ordersElixirRewardList", ordersElixirRewardList);
    m("ordersCooldown", ordersCooldown);
    m("ordersCountMin", ordersCountMin);
    m("ordersCountMax", ordersCountMax);
    m("orderConstantGoodsKind", orderConstantGoodsKind);
    m("orderConstantGoodsMin", orderConstantGoodsMin);
    m("orderConstantGoodsMax", orderConstantGoodsMax);
    m("ordersSweetsList", ordersSweetsList);
    m("ordersDrinksList", ordersDrinksList);
    m("ordersFlowersList", ordersFlowersList);
    m("ordersBouquetsList", ordersBouquetsList);
    m("ordersFruitsList", ordersFruitsList);
    m("travelTime", travelTime);
    m("travelReward1", travelReward1);
    m("travelReward2", travelReward2);
    m("travelReward3", travelReward3);
    m("beeListPointsMax", beeListPointsMax);
    m("beeListSize", beeListSize);
    m("beeGiftsMax", beeGiftsMax);
    m("beeSeasonShortMinDaysLimit", beeSeasonShortMinDaysLimit);
    m("beeSeasonLongDurationInc", beeSeasonLongDurationInc);
    m("beeSeason0InitialBeeListQuests", beeSeason0InitialBeeListQuests);
    m("beeSeason0SkipCurSeasonTime", beeSeason0SkipCurSeasonTime);
}

void BeeTravelInfo::Members(JsonMembers& m) {
    m("stage", stage);
    m("priceSlot1", priceSlot1);
    m("priceSlot2", priceSlot2);
    m("priceSlot3", priceSlot3);
}

void BeeBoxInfo::Members(JsonMembers& m) {
    KindItem::Members(m);
    m("elements", elements);
    m("percentage", percentage);
    m("minCount", minCount);
    m("maxCount", maxCount);
}

NKind BeeBoxInfo::RandomElement() const {
    // Checked before the draw, as there is no valid index into an empty list.
    if (elements.empty()) throw std::logic_error("The bee box " + kind + " has no elements");
    // With weights {50, 30, 20} the first element comes up about half the time. Weights pair with
    // elements by position, so the two lists need the same length; an index past the elements
    // makes at() throw.
    const std::size_t index = percentage.empty() ? Service<Random>().Index(elements.size())
                                                 : static_cast<std::size_t>(Utils::RandomIndex(percentage));
    const NKindRange& element = elements.at(index);
    // A non-zero minCount overrides the element's own range. The upper end of Range is exclusive,
    // hence the + 1: a box with 2 and 5 calls Range(2, 6) and gives 2 to 5. With minCount 0,
    // maxCount is ignored.
    if (minCount != 0) return {element.kind, Service<Random>().Range(minCount, maxCount + 1)};
    return element.ToNKind();
}

void BeeRewardsInfo::Members(JsonMembers& m) {
    m("level", level);
    m("beePoints", beePoints);
    m("baseReward", baseReward);
    m("passReward", passReward);
}

void BeeSeasonsInfo::Members(JsonMembers& m) {
    m("id", id);
    m("dateStart", dateStart);
    m("dateFinish", dateFinish);
    m("seasonRewards", seasonRewards);
    m("goldPrice", goldPrice);
    m("enPrice", enPrice);
}

// Unlike BeeSeasonsInfo, this row has no date keys.
void BeeSpecialSeasonsInfo::Members(JsonMembers& m) {
    m("id", id);
    m("name", name);
    m("seasonRewards", seasonRewards);
    m("goldPrice", goldPrice);
    m("enPrice", enPrice);
}

void BeeGiftInfo::Members(JsonMembers& m) {
    m("daysIntervalMin", daysIntervalMin);
    m("daysIntervalMax", daysIntervalMax);
    m("lvl1Chance", lvl1Chance);
    m("lvl1Gift", lvl1Gift);
    m("lvl2Chance", lvl2Chance);
    m("lvl2Gift", lvl2Gift);
    m("lvl3Chance", lvl3Chance);
    m("lvl3Gift", lvl3Gift);
}

const BeeLevelInfo* BeeLevels::FindLevel(int level) const {
    return FindFirst([level](const BeeLevelInfo& row) { return row.level == level; });
}

const BeeTravelInfo& BeeTravels::GetTravelInfo(int stage) const {
    // Must come before the clamp, whose behaviour is undefined when the upper bound, here 0, is
    // below the lower one.
    if (Items().empty()) throw std::logic_error("The bee travels have no stages");
    // The top stage is the number of rows, so with 5 rows stage 7 becomes 5 and stage 0 becomes 1.
    const int held = std::clamp(stage, 1, GetTravelMaxStage());
    if (const BeeTravelInfo* row = FindFirst([held](const BeeTravelInfo& r) { return r.stage == held; }))
        return *row;
    // Reached when the stages are not numbered 1 to N without gaps. Rows 1, 2 and 4 give a maximum
    // of 3, and asking for stage 3 or higher ends here.
    throw std::logic_error("The bee travels have no stage " + std::to_string(held));
}

}  // namespace quoffles::Data
