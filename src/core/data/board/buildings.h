#pragma once

#include "core/data/registry/data_table.h"
#include "core/values/cost.h"
#include "core/values/requirement.h"

namespace quoffles::Data {

struct BuildingItem : KindItem {
    Requirements requirements;
    int order = 0;      ///< The place in the workshop's list.
    std::string group;  ///< Decides how it behaves: "house", "mine", "workshop", "science"...
    int steps = 0;      ///< Of the repair.
    bool canBuy = false;
    bool canMove = false;
    bool canTile = false;  ///< Tiles may be laid under it.
    std::string toolType;
    Cost startPrice;
    std::string replacement;  ///< The JSON of a level object that takes its place once it is repaired.
    bool removeAfterRepair = false;

    /// What the hedgehog plays during the repair: `toolType`, or the hammer when that is blank.
    std::string_view WorkAnimation() const;

    void Members(JsonMembers& m);
};

struct MineItem : KindItem {
    int presteps = 0;    ///< Of the preparation.
    int miningTime = 0;  ///< Seconds.
    int goldSpeedup = 0;
    NKind tenPercentSpeeduper;
    int trolleyCapacity = 0;

    void Members(JsonMembers& m);
};

struct CrabTrapItem : KindItem {
    Requirements requirements;
    int probability = 0;  ///< Its weight when crab orders are drawn.
    int extraLevel = 0;   ///< 1 or 2 picks an order's first or second extra reward, any other none.

    void Members(JsonMembers& m);
};

struct Buildings : BaseKindItemsDataTable<BuildingItem> {
    static constexpr std::string_view kName = "buildings";
};

struct Mines : BaseKindItemsDataTable<MineItem> {
    static constexpr std::string_view kName = "mines";
};

struct CrabTraps : BaseKindItemsDataTable<CrabTrapItem> {
    static constexpr std::string_view kName = "crab_traps";
};

}  // namespace quoffles::Data
