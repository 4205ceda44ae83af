#pragma once

#include "core/data/items/storage_item.h"
#include "core/values/nkind.h"
#include "core/values/nkind_range.h"
#include "core/values/requirement.h"

// The fish, the fishing buildings and the crab orders. Fishing registers these tables; until then they are
// not read, and DataRegistry::Find gives null for them.

namespace quoffles::Data {

/// A fish or a crab. Its kind ends in "_bronze", "_silver" or "_gold", which its catch shows.
struct FishItem : StorageItem {
    std::string fishType;  ///< The kind of its type, "ft_…", which quests count.
    std::string group;     ///< "fish" or "crab".
    int bitingTime = 0;    ///< Seconds from the cast to the bite.
    float minWeight = 0;
    float maxWeight = 0;
    int clicksStamina = 1;      ///< Taps that pull it out.
    int timeLimit = 0;          ///< Seconds for those taps; fish only.
    std::vector<NKind> reward;  ///< What a catch gives beside the fish.

    void Members(JsonMembers& m);
};

/// A building whose spots are fished with its lures, or where crab traps are set.
struct FishingBuildingItem : KindItem {
    std::vector<std::string> lures;
    int spotsCount = 0;
    int fishesPerSpot = 0;                    ///< Casts a spot allows before it rests.
    int cooldown = 0;                         ///< Seconds a spot rests.
    int goldSpeedup = 0;                      ///< Gold that ends the rest at once.
    std::vector<NKind> tenPercentSpeedupers;  ///< One is drawn for each rest.
    std::string constantOrder;                ///< The crab order that is always offered.
    std::vector<std::string> ordersList;      ///< The crab orders that may be drawn.
    int ordersCount = 0;                      ///< How many are drawn beside the constant one.

    void Members(JsonMembers& m);
};

/// What a crab trap asks for and what it may catch.
struct FishingOrderItem : KindItem {
    int probability = 0;                 ///< Its weight when orders are drawn; 0 keeps it out.
    std::vector<NKind> fishProbability;  ///< The crabs, each with its weight as the count.
    std::vector<NKindRange> easyGoodsList;
    std::vector<NKindRange> hardGoodsList;
    int easyPartMinSize = 0;
    int easyPartMaxSize = 0;
    int hardPartMinSize = 0;
    int hardPartMaxSize = 0;
    Requirements requirements;
    int bitingCooldown = 0;  ///< Seconds a set trap waits.
    int goldSpeedup = 0;
    std::vector<NKind> tenPercentSpeedupers;
    NKind extraReward1;  ///< For traps of extra level 1; none when its kind is empty.
    NKind extraReward2;

    void Members(JsonMembers& m);
};

struct Fishes : BaseKindItemsDataTable<FishItem> {
    static constexpr std::string_view kName = "fishes";
};

struct FishingBuildings : BaseKindItemsDataTable<FishingBuildingItem> {
    static constexpr std::string_view kName = "fishing_buildings";
};

struct FishingOrders : BaseKindItemsDataTable<FishingOrderItem> {
    static constexpr std::string_view kName = "fishing_orders";
};

}  // namespace quoffles::Data
