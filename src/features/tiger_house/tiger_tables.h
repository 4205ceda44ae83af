#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/items/storage_item.h"
#include "core/data/registry/data_table.h"
#include "core/values/nkind.h"

namespace quoffles::Data {

/// The settings of the tiger's house.
struct TigerReferencesItem : KindItem {
    /// Seconds that an exchange lasts from its start.
    int exchange_cooldown = 0;
    /// Slots of every exchange.
    int exchange_orders_count = 0;
    /// Loot boxes, one chest reward drawn from each, in this order, once every slot is traded.
    std::vector<std::string> exchange_finish_reward;

    void Members(JsonMembers& m);
};

/// content/tables/tiger_references.json. An exchange must last and have slots.
struct TigerReferences : BaseKindItemsDataTable<TigerReferencesItem> {
    static constexpr std::string_view kName = "tiger_references";

protected:
    void OnLoaded() override;
};

/// One amount that a slot may ask: so many of the row's kind for so many tiger coins.
struct TigerExchangeListItemPackPrice : DataItem {
    int price_resource_count = 0;
    int reward_tcoins_count = 0;

    /// "12 30": twelve of the kind for thirty coins. Throws FormatError for anything but two integers.
    static TigerExchangeListItemPackPrice Parse(std::string_view text);
    /// Pieces separated by ";".
    static std::vector<TigerExchangeListItemPackPrice> ParseArray(std::string_view text);
    std::string ToString() const;

    bool operator==(const TigerExchangeListItemPackPrice& other) const {
        return price_resource_count == other.price_resource_count &&
               reward_tcoins_count == other.reward_tcoins_count;
    }
};

/// A kind that the tiger asks for, with its weight and its possible amounts.
struct TigerExchangeListItem : KindItem {
    int prob = 0;
    std::vector<TigerExchangeListItemPackPrice> pack_prices_list;

    /// One of the amounts, each as likely: (what is asked, the tiger coins paid).
    std::pair<NKind, NKind> GetRandomPriceRewardPair() const;

    void Members(JsonMembers& m);
};

/// content/tables/tiger_exchange_list.json, drawn from in its order. Every row has an amount, no weight is
/// negative, and every amount asks and pays something.
struct TigerExchangeList : BaseKindItemsDataTable<TigerExchangeListItem> {
    static constexpr std::string_view kName = "tiger_exchange_list";

protected:
    void OnLoaded() override;
};

/// A row of the tiger's shop: a rare item, a decoration or a tile, priced in tiger coins.
struct TigerShopListItem : StorageItem {
    /// The kind delivered, for a rare item.
    std::string origin;
    /// What one purchase of a rare item gives.
    NKind meta;
    /// Purchases allowed; 0 for no limit.
    int buyLimit = 0;

    void Members(JsonMembers& m);
};

/// content/tables/tiger_shop_list.json, in the order that the shop lists it. Each row sells a rare item, a
/// decoration or a tile, and a rare item's row names what it delivers.
struct TigerShopList : BaseKindItemsDataTable<TigerShopListItem> {
    static constexpr std::string_view kName = "tiger_shop_list";

protected:
    void OnLoaded() override;
};

}  // namespace quoffles::Data
