#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/registry/data_table.h"
#include "core/values/nkind.h"

namespace quoffles::Data {

/// One level of a guest house: how many of its slots are open at it, and what reaching it costs.
struct GuestHouseLevel : DataItem {
    std::string kind;  ///< The building kind of the house.
    int level = 0;
    int capacity = 0;
    std::vector<NKind> price;

    void Members(JsonMembers& m);
};

/// content/tables/guest_house_levels.json. A house has a row for every level from 1 to its greatest, and its
/// capacity never shrinks as the level rises.
struct GuestHouseLevels : BaseDataTable<GuestHouseLevel> {
    static constexpr std::string_view kName = "guest_house_levels";

    /// The rows of that house, in table order.
    std::vector<const GuestHouseLevel*> RowsOf(std::string_view kind) const;

protected:
    void OnLoaded() override;
};

}  // namespace quoffles::Data
