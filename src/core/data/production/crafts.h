#pragma once

#include "core/data/events/event_item.h"
#include "core/data/registry/data_table.h"
#include "core/storage/istorage.h"
#include "core/values/nkind.h"
#include "core/values/requirement.h"

namespace quoffles::Data {

/// A recipe. Its kind is that of the product.
struct CraftItem : KindItem, IEventItem {
    int result = 0;  ///< Units made by one craft.
    int steps = 0;
    std::string building;
    Requirements requirements;
    std::vector<NKind> ingridients;
    bool once = false;  ///< It can be crafted only once ever.

    bool HasBeenCrafted(const IStorage& storage) const;
    void MarkCrafted(IStorage& storage) const;

    void Members(JsonMembers& m);
};

struct Crafts : BaseKindItemsDataTable<CraftItem> {
    static constexpr std::string_view kName = "crafts";
};

}  // namespace quoffles::Data
