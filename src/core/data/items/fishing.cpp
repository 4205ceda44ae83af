/*
 * Ties fish, fishing buildings and crab orders to their JSON keys. Each method calls its base
 * first, so the shared members come before the row's own.
 */
#include "core/data/items/fishing.h"

namespace quoffles::Data {

void FishItem::Members(JsonMembers& m) {
    // Going through StorageItem makes `type` required beside `kind`, and gives a fish the prices,
    // order and event members of other stored items.
    StorageItem::Members(m);
    m("fishType", fishType);
    m("group", group);
    m("bitingTime", bitingTime);
    m("minWeight", minWeight);
    m("maxWeight", maxWeight);
    m("clicksStamina", clicksStamina);
    m("timeLimit", timeLimit);
    m("reward", reward);
}

void FishingBuildingItem::Members(JsonMembers& m) {
    // A building is no stored item: it takes just `kind` from its base, so its rows have no type
    // or price.
    KindItem::Members(m);
    m("lures", lures);
    m("spotsCount", spotsCount);
    m("fishesPerSpot", fishesPerSpot);
    m("cooldown", cooldown);
    m("goldSpeedup", goldSpeedup);
    m("tenPercentSpeedupers", tenPercentSpeedupers);
    m("constantOrder", constantOrder);
    m("ordersList", ordersList);
    m("ordersCount", ordersCount);
}

void FishingOrderItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    m("probability", probability);
    m("fishProbability", fishProbability);
    m("easyGoodsList", easyGoodsList);
    m("hardGoodsList", hardGoodsList);
    m("easyPartMinSize", easyPartMinSize);
    m("easyPartMaxSize", easyPartMaxSize);
    m("hardPartMinSize", hardPartMinSize);
    m("hardPartMaxSize", hardPartMaxSize);
    m("requirements", requirements);
    m("bitingCooldown", bitingCooldown);
    m("goldSpeedup", goldSpeedup);
    m("tenPercentSpeedupers", tenPercentSpeedupers);
    m("extraReward1", extraReward1);
    m("extraReward2", extraReward2);
}

}  // namespace quoffles::Data
