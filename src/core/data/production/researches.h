/*
 * Defines a research, its cost, duration and speedups, and the table that finds it by kind. Its
 * event side comes from IEventItem, as for recipes.
 */
#pragma once

#include "core/data/events/event_item.h"
#include "core/data/registry/data_table.h"
#include "core/values/nkind.h"
#include "core/values/requirement.h"

namespace quoffles::Data {

struct ResearchItem : KindItem, IEventItem {
    std::string building;
    Requirements requirements;
    NKind price;
    int researchTime = 0;  ///< Seconds.
    int goldSpeedup = 0;
    NKind tenPercentSpeeduper;

    void Members(JsonMembers& m);
};

struct Researches : BaseKindItemsDataTable<ResearchItem> {
    static constexpr std::string_view kName = "researches";
};

}  // namespace quoffles::Data
