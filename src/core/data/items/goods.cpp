/*
 * Lists the JSON members that goods add to those of stored items, and the two that rare items add
 * to goods. Fruits add none and so inherit the list of goods.
 */
#include "core/data/items/goods.h"

namespace quoffles::Data {

void GoodsItem::Members(JsonMembers& m) {
    StorageItem::Members(m);
    m("kcalsExchange", kcalsExchange);
    m("festivalMinCount", festivalMinCount);
    m("festivalMaxCount", festivalMaxCount);
    m("festivalDifficulty", festivalDifficulty);
    m("festivalRequiredUserLevel", festivalRequiredUserLevel);
    m("festivalCurrencyCoinsReward", festivalCurrencyCoinsReward);
    m("festivalRequirements", festivalRequirements);
    m("festivalNewItemsRequirements", festivalNewItemsRequirements);
    m("tailorExpPrice", tailorExpPrice);
    m("tailorMaxExpPrice", tailorMaxExpPrice);
    m("honeyPrice", honeyPrice);
    m("honeyMaxPrice", honeyMaxPrice);
    m("beeCoinsPrice", beeCoinsPrice);
    m("beeCoinsMaxPrice", beeCoinsMaxPrice);
}

void RareItem::Members(JsonMembers& m) {
    // Calling StorageItem here instead would drop the festival, tailor, honey and bee members from
    // rare items.
    GoodsItem::Members(m);
    m("kcals", kcals);
    m("eventSellPrice", eventSellPrice);
}

}  // namespace quoffles::Data
