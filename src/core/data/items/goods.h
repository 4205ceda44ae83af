#pragma once

#include "core/data/items/storage_item.h"

namespace quoffles::Data {

/// Goods that the orders of festivals, events, bees and tailor competitions can ask for.
struct GoodsItem : StorageItem {
    float kcalsExchange = 0;  ///< For each unit left over from an event.
    int festivalMinCount = 0;
    int festivalMaxCount = 0;    ///< A line of a festival or bee order asks for fewer than this.
    int festivalDifficulty = 0;  ///< What one line of it adds to an order.
    int festivalRequiredUserLevel = 0;
    int festivalCurrencyCoinsReward = 0;
    Requirements festivalRequirements;
    Requirements festivalNewItemsRequirements;

    // Rewards for each unit, each with the most that one line of an order pays.
    float tailorExpPrice = 0;
    int tailorMaxExpPrice = 0;
    float honeyPrice = 0;
    int honeyMaxPrice = 0;
    float beeCoinsPrice = 0;
    int beeCoinsMaxPrice = 0;

    int FestivalCoinsReward() const { return sellPrice.Value(); }

    void Members(JsonMembers& m);
};

// What each kind of order calls its candidates. Every fruit and every rare item serves all three.
using IFestivalItem = GoodsItem;
using ITailorCompetitionItem = GoodsItem;
using IBeeItem = GoodsItem;

struct FruitItem : GoodsItem {};

struct RareItem : GoodsItem {
    int kcals = 0;  ///< What a cooked dish gives in the kcal exchange.
    Price eventSellPrice;

    void Members(JsonMembers& m);
};

struct Fruits : BaseKindItemsDataTable<FruitItem> {
    static constexpr std::string_view kName = "fruits";
};

struct RareItems : BaseKindItemsDataTable<RareItem> {
    static constexpr std::string_view kName = "rare_items";
};

}  // namespace quoffles::Data
