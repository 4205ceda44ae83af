#pragma once

#include <string>
#include <string_view>

#include "core/data/registry/data_table.h"
#include "core/values/nkind.h"

namespace quoffles::Data {

/// One rung of the newcomers' ladder: the player's level that reaches it, and its bonus in each of the three
/// packs.
struct NewbiesBonusesItem : DataItem {
    int userLevel = 0;
    NKind pack1Item;
    NKind pack2Item;
    NKind pack3Item;

    /// The bonus of pack 1, 2 or 3; null for any other number.
    const NKind* PackItem(int packNumber) const;

    void Members(JsonMembers& m);
};

/// content/tables/newbies_bonuses_items.json, lowest level first. It holds at least one row.
struct NewbiesBonusesItems : BaseDataTable<NewbiesBonusesItem> {
    static constexpr std::string_view kName = "newbies_bonuses_items";

    /// The first row of that level, or null.
    const NewbiesBonusesItem* FindItem(int userLevel) const;
    /// The smallest and the largest level of the rows. Throw std::logic_error without rows.
    int MinUserLevel() const;
    int MaxUserLevel() const;
};

/// A pack that opens only once it is bought from the store. A pack without a row is free.
struct NewbiesBonusesPaidPack : DataItem {
    int packNumber = 0;
    /// The catalogue id, which the purchase handler matches.
    std::string iapProductId;
    /// The store's own ids, when they differ from the catalogue's.
    std::string customIapGooglePlayId;
    std::string customIapAppleAppStoreId;

    /// The custom id, or the catalogue id under the game's prefix.
    std::string iapGooglePlayId() const;
    std::string iapAppleAppStoreId() const;

    void Members(JsonMembers& m);
};

/// content/tables/newbies_bonuses_paid_packs.json.
struct NewbiesBonusesPaidPacks : BaseDataTable<NewbiesBonusesPaidPack> {
    static constexpr std::string_view kName = "newbies_bonuses_paid_packs";

    /// The first row of that pack, or null.
    const NewbiesBonusesPaidPack* FindItem(int packNumber) const;
    /// The first row of that catalogue id, or null.
    const NewbiesBonusesPaidPack* FindByProduct(std::string_view productId) const;
};

}  // namespace quoffles::Data
