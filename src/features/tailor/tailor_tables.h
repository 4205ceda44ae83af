#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/registry/data_table.h"
#include "core/values/nkind.h"

namespace quoffles::Data {

/// The settings of a tailor competition, in the row of its building's kind. Times are seconds. The
/// competition's length, its pause and the size of its groups are the game server's; their members are kept
/// so that one row serves both.
struct TailorCompetitionInfo : KindItem {
    double orderCooldown = 0;                     ///< Between two new orders.
    std::vector<NKind> ordersSpeedupCoinsPrices;  ///< Of successive speed-ups; the last one repeats.
    NKind ordersSpeedupGoldPrice;
    int ordersCount = 0;  ///< Open orders on a full board.
    float difficultyKoef = 0;
    float coinsRewardKoef = 0;
    std::string currency;        ///< The yarn, whose amount is the player's score.
    std::string changeCurrency;  ///< What yarn left over at the end turns into, one for one.
    std::vector<std::string> baseGoodsList;
    std::vector<std::string> complexGoodsList;
    int newGoodsListSize = 0;
    std::vector<std::string> finishReward;  ///< Loot boxes of the tailor's gift.
    int ordersToReward = 0;                 ///< Orders sent for each gift.
    NKind getRewardPrice;
    std::vector<std::string> ordersLabels;  ///< The kinds of orders, such as "order_mittens".
    int capacity = 0;
    int topCapacity = 0;
    double duration = 0;
    double cooldown = 0;
    double enterTime = 0;
    std::string startPoint;
    NKind tailorsChestFirstPriceGold;  ///< The first gold chest after each competition.
    NKind tailorsChestPriceGold;
    std::vector<std::string> tailorsChestsProbsLine;      ///< Tiers of the chests bought for rag or won.
    std::vector<std::string> tailorsChestsProbsLineGold;  ///< Tiers of the chests bought for gold.
    NKind prize2;
    NKind prize3;
    std::vector<NKind> tailorsChestRagPrices;  ///< Of successive chests; the last one repeats.
    std::string topWinnerPrize;                ///< When no month below names another.
    double topPeriod = 0;
    std::vector<std::string> topWinnerDates;  ///< "yyyy-MM-dd" or "yyyyMMdd"; only the month counts.
    std::vector<std::string> topWinnerKinds;  ///< The prize of the month beside it.

    /// The top winner's prize of a competition: the month of its start date, read from the eight digits after
    /// the id's second "_", chooses it. Any fault in the id is logged and gives `topWinnerPrize`.
    std::string GetTopWinnerReward(std::string_view competitionId) const;

    void Members(JsonMembers& m);
};

struct TailorCompetitions : BaseKindItemsDataTable<TailorCompetitionInfo> {
    static constexpr std::string_view kName = "tailor_competitions";
};

/// A level of the tailor's chest.
struct TailorChestItem : DataItem {
    int level = 0;
    int chestsCount = 0;  ///< Openings, of every kind, that reach it.
    // The loot boxes of one opening of each tier; one item is drawn from each.
    std::vector<std::string> common;
    std::vector<std::string> advanced;
    std::vector<std::string> rare;
    std::vector<std::string> newClothes;  ///< What this level adds to what a chest can hold.
    std::vector<std::string> oldClothes;

    void Members(JsonMembers& m);
};

/// In the order of the levels.
struct TailorChests : BaseDataTable<TailorChestItem> {
    static constexpr std::string_view kName = "tailor_chests";

    /// The first row of that level, or null.
    const TailorChestItem* FindItem(int level) const;
};

}  // namespace quoffles::Data
