#pragma once

#include "core/data/events/game_events.h"

namespace quoffles::Data {

/// A discount sale of the shop's items that take part in sales.
struct SaleEventItem : ScheduledItem {
    int discount = 0;  ///< Percent.

    void Members(JsonMembers& m);
};

/// Built from the short rules of content/calendar by the build, like DoubleGoldEvents.
struct SaleEvents : BaseDataTable<SaleEventItem> {
    static constexpr std::string_view kName = "sale_events";

    /// The first row that runs at `timestamp` for a player of `playerLevel`; null when none does.
    const SaleEventItem* FindSale(int timestamp, int playerLevel) const;
};

}  // namespace quoffles::Data
