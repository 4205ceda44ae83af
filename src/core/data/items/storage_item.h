#pragma once

#include "core/data/events/event_item.h"
#include "core/data/items/item_type.h"
#include "core/data/registry/data_table.h"
#include "core/values/price.h"
#include "core/values/requirement.h"

namespace quoffles::Data {

/// Something that the player can hold, buy, sell, place or use. Ask one for its other sides with
/// dynamic_cast: `dynamic_cast<const IComfort*>(item)`.
struct StorageItem : KindItem, IEventItem {
    bool canBuy = false;
    bool canRotate = false;
    Price sellPrice;
    int order = 0;  ///< The place in shop lists.
    Price price;    ///< As listed; GetPrice gives the one to pay.
    ItemType type = ItemType::Wood;
    Requirements requirements;

    virtual ~StorageItem() = default;

    /// `price`, with "EventCoins" turned into the currency of `gameEvent`. Throws std::invalid_argument
    /// for such a price unless the item belongs to that event.
    Price GetPrice(const IGameEvent* gameEvent) const;

    void Members(JsonMembers& m);
};

/// The side of an item that adds to the valley's comfort.
struct IComfort {
    int comfort = 0;

    void Members(JsonMembers& m);
};

/// The side of an item that sales can discount.
struct ISaleItem {
    bool IsSale = false;

    void Members(JsonMembers& m);
};

}  // namespace quoffles::Data
