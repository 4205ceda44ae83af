/*
 * Lists the JSON members of treasures and gold shop items, and builds the rewarded video entry in
 * code instead of reading it from a row.
 */
#include "core/data/items/shop_entries.h"

namespace quoffles::Data {

void ShopTreasureItem::Members(JsonMembers& m) {
    StorageItem::Members(m);
    ISaleItem::Members(m);
    m("origin", origin);
    m("buyLimit", buyLimit);
    m("isNew", isNew);
    m("param", param);
    m("meta", meta);
}

void GoldShopItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    m("goldPrice", goldPrice);
    m("canBuy", canBuy);
}

const RewardedVideo& RewardedVideos::GetItem() {
    // Built on the first call and shared from then on. Members not set here, such as `canBuy`,
    // keep their defaults.
    static const RewardedVideo kItem = [] {
        RewardedVideo item;
        item.kind = "rv_enegy_60";
        item.type = ItemType::RewardedVideo;
        item.reward = {Kinds::kEnergy, 60};
        item.order = 5;
        return item;
    }();
    return kItem;
}

}  // namespace quoffles::Data
