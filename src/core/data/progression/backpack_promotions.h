/*
 * Describes the backpack's upgrades. Both compartments share one row type and one lookup, and
 * their tables differ just in the name that each gives its file.
 */
#pragma once

#include "core/data/registry/data_table.h"
#include "core/values/cost.h"

namespace quoffles::Data {

/// An upgrade level of one of the backpack's two compartments.
struct BackpackPromotionItem : DataItem {
    int level = 0;
    int capacity = 0;
    Cost price;

    void Members(JsonMembers& m);
};

// Has no kName of its own; the derived tables supply it. Rows aren't checked for repeated levels,
// and the first match wins.
struct BackpackPromotions : BaseDataTable<BackpackPromotionItem> {
    const BackpackPromotionItem* FindItem(int level) const;
};

struct EnergyBackpackPromotions : BackpackPromotions {
    static constexpr std::string_view kName = "energy_backpack_promotions";
};

struct ItemsBackpackPromotions : BackpackPromotions {
    static constexpr std::string_view kName = "items_backpack_promotions";
};

}  // namespace quoffles::Data
