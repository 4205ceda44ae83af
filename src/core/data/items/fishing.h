#pragma once

#include "core/data/items/storage_item.h"
#include "core/values/nkind.h"

// The fish and the fishing buildings. Fishing registers these tables when it comes; until then they are not
// read, and DataRegistry::Find gives null for them.

namespace quoffles::Data {

struct FishItem : StorageItem {
    std::string fishType;       ///< The kind of its type, "ft_…".
    std::vector<NKind> reward;  ///< What a catch gives beside the fish.

    void Members(JsonMembers& m);
};

/// A building whose spots are fished with its lures.
struct FishingBuildingItem : KindItem {
    std::vector<std::string> lures;

    void Members(JsonMembers& m);
};

struct Fishes : BaseKindItemsDataTable<FishItem> {
    static constexpr std::string_view kName = "fishes";
};

struct FishingBuildings : BaseKindItemsDataTable<FishingBuildingItem> {
    static constexpr std::string_view kName = "fishing_buildings";
};

}  // namespace quoffles::Data
