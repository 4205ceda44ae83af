#pragma once

#include <string>
#include <vector>

#include "core/data/registry/data_table.h"
#include "core/values/nkind.h"

namespace quoffles::Data {

/// A festival, one row for each festival building's kind.
struct FestivalInfo : KindItem {
    double preparaionTime = 0;  ///< Seconds.
    double celebrationTime = 0;
    std::vector<std::string> baseGoods;     ///< The "basic" group of its orders.
    std::vector<std::string> complexGoods;  ///< The "complex" group.
    std::vector<std::string> finishReward;  ///< Loot boxes, one item drawn from each.
    std::vector<std::string> orderLabels;   ///< Text keys, and the names of the orders' pictures.
    std::vector<NKind> startPrices;         ///< Of the first, second, … start of a day.
    std::string currency;
    int newGoodsListSize = 0;
    int minOrdersCount = 0;
    int maxOrdersCount = 0;  ///< With it.
    float difficultyCoeff = 0;
    float coinsRewardCoeff = 0;

    void Members(JsonMembers& m);
};

struct Festivals : BaseKindItemsDataTable<FestivalInfo> {
    static constexpr std::string_view kName = "festivals";
};

}  // namespace quoffles::Data
