#pragma once

#include "core/data/items/storage_item.h"

namespace quoffles::Data {

/// An entry of the shop that sells another item.
struct ShopTreasureItem : StorageItem, ISaleItem {
    std::string origin;  ///< The kind sold.
    int buyLimit = 0;    ///< 0 for none.
    bool isNew = false;
    std::string param;  ///< The kind inside, when `origin` is a gift box.
    NKind meta;         ///< What a purchase gives.

    /// Where the player's storage counts the purchases.
    std::string PurchaseCountKey() const { return "buy_cnt_" + kind; }

    void Members(JsonMembers& m);
};

/// The entry of the shop that plays a rewarded video.
struct RewardedVideo : StorageItem {
    NKind reward;
};

namespace RewardedVideos {
/// There is only this one.
const RewardedVideo& GetItem();
}  // namespace RewardedVideos

/// An item that the player can make up for with gold when short of it.
struct GoldShopItem : KindItem {
    float goldPrice = 0;  ///< For each unit.
    bool canBuy = false;

    void Members(JsonMembers& m);
};

struct ShopTreasures : BaseKindItemsDataTable<ShopTreasureItem> {
    static constexpr std::string_view kName = "shop_treasures";
};

struct GoldShopItems : BaseKindItemsDataTable<GoldShopItem> {
    static constexpr std::string_view kName = "gold_shop_items";
};

}  // namespace quoffles::Data
