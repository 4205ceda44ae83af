#pragma once

#include <algorithm>

#include "core/data/registry/data_table.h"
#include "core/values/price.h"
#include "core/values/requirement.h"

namespace quoffles::Data {

/// Picks from a list with an entry for each purchase of a kind; the last one serves all later
/// purchases. Throws std::out_of_range for an empty list.
template <class T>
const T& ForPurchase(const std::vector<T>& entries, int boughtBefore) {
    return entries.at(std::min<std::size_t>(std::max(boughtBefore, 0), entries.size() - 1));
}

/// Something for the garden that gets dearer with each purchase.
struct GardenItem : KindItem {
    std::vector<PackPrice> prices;  ///< See ForPurchase.

    /// Where the player's storage counts the purchases.
    std::string PurchaseCountKey() const { return kind + "_buy"; }

    void Members(JsonMembers& m);
};

struct SeedbedItem : GardenItem {
    int preSteps = 0;

    void Members(JsonMembers& m);
};

/// A plant that bears fruit again and again.
struct PerennialItem : GardenItem {
    int order = 0;
    bool canBuy = false;
    int harvest = 0;  ///< Work steps, each of which yields one fruit.
    std::string fruit;
    std::vector<Requirements> requirements;  ///< See ForPurchase.

    void Members(JsonMembers& m);
};

/// It is tended in the stages 1, 3 and 5, and grows in the stages 2, 4 and 6.
struct FlowerbedItem : PerennialItem {
    std::string fertilizer;            ///< The one that halves the growth.
    NKind kick_price;                  ///< Of each step of tending, in the player's own valley.
    std::array<int, 3> growTime = {};  ///< Seconds of each growing stage.
    std::array<int, 3> preSteps = {};  ///< Of each tending stage.

    void Members(JsonMembers& m);
};

struct FruitTreeItem : PerennialItem {
    int preSteps = 0;  ///< Of the watering.
    int growTime = 0;  ///< Seconds.
    bool canFertilize = false;
    std::vector<NKind> eventFruits;  ///< What it bears during the timed event whose id is the count.

    void Members(JsonMembers& m);
};

struct Seedbeds : BaseKindItemsDataTable<SeedbedItem> {
    static constexpr std::string_view kName = "seedbeds";
};

struct Flowerbeds : BaseKindItemsDataTable<FlowerbedItem> {
    static constexpr std::string_view kName = "flowerbeds";
};

struct FruitTrees : BaseKindItemsDataTable<FruitTreeItem> {
    static constexpr std::string_view kName = "fruit_trees";
};

}  // namespace quoffles::Data
