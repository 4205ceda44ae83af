#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/registry/data_table.h"
#include "core/values/nkind.h"
#include "core/values/nkind_range.h"
#include "core/values/requirement.h"

namespace quoffles::Data {

/// A level of the bee garden: what it takes to raise the garden to it. The workshop and the building read
/// it through the bee service.
struct BeeLevelInfo : KindItem {
    int level = 0;
    int slots = 0;
    Requirements requirements;
    std::vector<NKind> price;

    void Members(JsonMembers& m);
};

/// The settings of the bee garden, in the row of kind "bl_bee_garden". Times are seconds.
struct BeeReferencesInfo : KindItem {
    Requirements ordersRequirement;
    int ordersAmount = 0;      ///< Orders a week.
    int ordersDuration = 0;    ///< How long a week's orders stay open.
    int ordersStartPoint = 0;  ///< Server time at which the first week began.
    int ordersEnterTime = 0;   ///< How long after a week's start the player can still join it.
    std::vector<NKind> ordersElixirRewardList;  ///< Bonuses, one drawn for each order.
    double ordersCooldown = 0;
    int ordersCountMin = 0;  ///< Lines of goods an order, both ends included.
    int ordersCountMax = 0;
    std::string orderConstantGoodsKind;  ///< Asked for in every order.
    int orderConstantGoodsMin = 0;
    int orderConstantGoodsMax = 0;
    std::vector<std::string> ordersSweetsList;
    std::vector<std::string> ordersDrinksList;
    std::vector<std::string> ordersFlowersList;
    std::vector<std::string> ordersBouquetsList;
    std::vector<std::string> ordersFruitsList;
    double travelTime = 0;  ///< The long travel.
    std::vector<NKindRange> travelReward1;
    std::vector<NKindRange> travelReward2;
    std::vector<NKindRange> travelReward3;
    int beeListPointsMax = 0;  ///< Bee-list points a day.
    int beeListSize = 0;       ///< Targets a day.
    int beeGiftsMax = 0;       ///< Gifts of the bee queen that may wait in the mailbox.
    double beeSeasonShortMinDaysLimit = 0;
    double beeSeasonLongDurationInc = 0;
    std::vector<std::string>
        beeSeason0InitialBeeListQuests;  ///< The list forced on each day of a zero season.
    double beeSeason0SkipCurSeasonTime = 0;

    void Members(JsonMembers& m);
};

/// What each travel costs at a stage of the day.
struct BeeTravelInfo : DataItem {
    int stage = 0;
    NKind priceSlot1;
    NKind priceSlot2;
    NKind priceSlot3;

    void Members(JsonMembers& m);
};

/// A box of the bees ("bx_"): one of its elements is drawn.
struct BeeBoxInfo : KindItem {
    std::vector<NKindRange> elements;
    std::vector<int> percentage;  ///< Weights of `elements`; empty draws evenly.
    int minCount = 0;             ///< 0: the element's own range gives the count.
    int maxCount = 0;

    NKind RandomElement() const;

    void Members(JsonMembers& m);
};

/// One step of a season's track: the bee coins it takes, and what it gives with and without the pass.
struct BeeRewardsInfo : DataItem {
    int level = 0;
    int beePoints = 0;
    NKind baseReward;
    NKind passReward;

    void Members(JsonMembers& m);
};

struct BeeSeasonsInfo : DataItem {
    int id = 0;
    double dateStart = 0;  ///< Server time.
    double dateFinish = 0;
    std::vector<BeeRewardsInfo> seasonRewards;  ///< Shown in pairs.
    int goldPrice = 0;                          ///< The pass, in gold.
    std::string enPrice;                        ///< The pass's price for the store when the store gives none.

    void Members(JsonMembers& m);
};

/// A season of the player's own, which has no dates but those it is given: "zero_short" or "zero_long".
struct BeeSpecialSeasonsInfo : DataItem {
    int id = 0;
    std::string name;
    std::vector<BeeRewardsInfo> seasonRewards;
    int goldPrice = 0;
    std::string enPrice;

    void Members(JsonMembers& m);
};

/// The bee queen's gift on the days of a season from `daysIntervalMin` to `daysIntervalMax` (the first day
/// is 1): a chance in percent and a bee box for each level of the garden.
struct BeeGiftInfo : DataItem {
    int daysIntervalMin = 0;
    int daysIntervalMax = 0;
    int lvl1Chance = 0;
    std::string lvl1Gift;
    int lvl2Chance = 0;
    std::string lvl2Gift;
    int lvl3Chance = 0;
    std::string lvl3Gift;

    void Members(JsonMembers& m);
};

struct BeeLevels : BaseDataTable<BeeLevelInfo> {
    static constexpr std::string_view kName = "bee_levels";

    /// The first row of that level, or null.
    const BeeLevelInfo* FindLevel(int level) const;
};

struct BeeReferences : BaseKindItemsDataTable<BeeReferencesInfo> {
    static constexpr std::string_view kName = "bee_references";
};

struct BeeTravels : BaseDataTable<BeeTravelInfo> {
    static constexpr std::string_view kName = "bee_travels";

    /// The first row of the stage, which is held between 1 and the number of rows. Throws without rows.
    const BeeTravelInfo& GetTravelInfo(int stage) const;
    int GetTravelMaxStage() const { return static_cast<int>(Items().size()); }
};

struct BeeBoxes : BaseKindItemsDataTable<BeeBoxInfo> {
    static constexpr std::string_view kName = "bee_boxes";
};

struct BeeSeasons : BaseDataTable<BeeSeasonsInfo> {
    static constexpr std::string_view kName = "bee_seasons";
};

struct BeeSpecialSeasons : BaseDataTable<BeeSpecialSeasonsInfo> {
    static constexpr std::string_view kName = "bee_special_seasons";
};

struct BeeGifts : BaseDataTable<BeeGiftInfo> {
    static constexpr std::string_view kName = "bee_gifts";
};

}  // namespace quoffles::Data
