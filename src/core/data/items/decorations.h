#pragma once

#include "core/data/items/storage_item.h"

namespace quoffles::Data {

struct DecorItem : StorageItem, IComfort, ISaleItem {
    std::string garbageMirror;  ///< Unless empty, placing it makes garbage of this kind instead.

    void Members(JsonMembers& m);
};

struct TileItem : StorageItem, IComfort, ISaleItem {
    void Members(JsonMembers& m);
};

struct Decors : BaseKindItemsDataTable<DecorItem> {
    static constexpr std::string_view kName = "decors";
};

struct Tiles : BaseKindItemsDataTable<TileItem> {
    static constexpr std::string_view kName = "tiles";
};

}  // namespace quoffles::Data
