#pragma once

#include "core/data/items/storage_item.h"

namespace quoffles::Data {

/// The seed of a crop.
struct PlantItem : StorageItem {
    int growTime = 0;  ///< Seconds.
    int harvest = 0;   ///< Work steps, each of which yields one fruit.
    std::string fruit;
    bool useEnergy = false;
    bool usePreSteps = false;  ///< The harvest leaves weeds behind.

    void Members(JsonMembers& m);
};

struct FoodItem : StorageItem {
    NKind effect;

    void Members(JsonMembers& m);
};

struct FertilizerItem : StorageItem {
    /// The name and the strength of the effect: "fast_grown" hastens plants, and "garbage_grown",
    /// "grass_grown", "event_grown", "woods_grown", "bush_grown" and "stone_grown" grow garbage.
    NKind effect;
    int coinsExchange = 0;

    void Members(JsonMembers& m);
};

struct LureItem : StorageItem {
    int catchProbability = 0;
    std::vector<NKind> fishProbability;  ///< Fish with their weights.
    int coinsExchange = 0;               ///< For each unit left over from an event.

    void Members(JsonMembers& m);
};

struct Plants : BaseKindItemsDataTable<PlantItem> {
    static constexpr std::string_view kName = "plants";
};

struct Food : BaseKindItemsDataTable<FoodItem> {
    static constexpr std::string_view kName = "food";
};

struct Fertilizers : BaseKindItemsDataTable<FertilizerItem> {
    static constexpr std::string_view kName = "fertilizers";
};

struct Lures : BaseKindItemsDataTable<LureItem> {
    static constexpr std::string_view kName = "lures";
};

}  // namespace quoffles::Data
