/*
 * Reads the sale rows and finds the current sale; where sales overlap, the earlier row wins,
 * whatever its discount.
 */
#include "core/data/events/sale_events.h"

namespace quoffles::Data {

void SaleEventItem::Members(JsonMembers& m) {
    ScheduledItem::Members(m);
    m("discount", discount);
}

const SaleEventItem* SaleEvents::FindSale(int timestamp, int playerLevel) const {
    return FindFirst(
        [=](const auto& sale) { return sale.IsOnAt(timestamp) && sale.minUserLevel <= playerLevel; });
}

}  // namespace quoffles::Data
