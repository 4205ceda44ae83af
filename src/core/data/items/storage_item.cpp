/*
 * Lists the JSON members of stored items and of their comfort and sale sides, and works out the
 * price to pay. GetPrice replaces event coins with the currency of the given event and keeps the
 * amount, so 30 event coins become 30 of that currency.
 */
#include "core/data/items/storage_item.h"

#include <stdexcept>

#include "core/data/events/game_events.h"

namespace quoffles::Data {

void StorageItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    IEventItem::Members(m);
    m("canBuy", canBuy);
    m("canRotate", canRotate);
    m("sellPrice", sellPrice);
    m("order", order);
    m("price", price);
    m.Required("type", type);
    m("requirements", requirements);
}

void IComfort::Members(JsonMembers& m) {
    m("comfort", comfort);
}

void ISaleItem::Members(JsonMembers& m) {
    m("IsSale", IsSale);
}

Price StorageItem::GetPrice(const IGameEvent* gameEvent) const {
    // Other currencies return here, so `gameEvent` may be null for them.
    if (price.Currency() != Kinds::kEventCoins) return price;
    if (!IsEventItem()) {
        throw std::invalid_argument("Item " + kind +
                                    " is not an event item, but it's price is in event_coins");
    }
    // The null test must come first, as the second one dereferences the event.
    if (!gameEvent || !IsEventItem(gameEvent->Item().id)) {
        const char* reason = gameEvent ? "doesn't match" : "is null";
        throw std::invalid_argument("Can't determine price for " + kind + " because gameEvent " + reason);
    }
    return {gameEvent->Item().currency, price.Value()};
}

}  // namespace quoffles::Data
