#pragma once

#include "core/data/events/event_item.h"
#include "core/data/registry/data_table.h"
#include "core/values/price.h"
#include "core/values/requirement.h"

namespace quoffles::Data {

enum class ItemType {
    Wood,
    Stone,
    Grass,
    Flower,
    Cook,
    Craft,
    Mine,
    Tool,
    GardenTool,
    Travel,
    Mailbox,
    Festival1,
    Fish,
    Event,
    Festival1Special,
    Fruit,
    Special,
    Crab,
    Tile,
    Decor,
    Food,
    Fertilizer,
    Lure,
    Plant,
    ShopTreasure,
    FruitTree,
    Bee,
    Seedbed,
    Flowerbed,
    RewardedVideo
};

constexpr auto EnumNames(ItemType) {
    using enum ItemType;
    return std::to_array<EnumName<ItemType>>({{Wood, "Wood"},
                                              {Stone, "Stone"},
                                              {Grass, "Grass"},
                                              {Flower, "Flower"},
                                              {Cook, "Cook"},
                                              {Craft, "Craft"},
                                              {Mine, "Mine"},
                                              {Tool, "Tool"},
                                              {GardenTool, "GardenTool"},
                                              {Travel, "Travel"},
                                              {Mailbox, "Mailbox"},
                                              {Festival1, "Festival1"},
                                              {Fish, "Fish"},
                                              {Event, "Event"},
                                              {Festival1Special, "Festival1Special"},
                                              {Fruit, "Fruit"},
                                              {Special, "Special"},
                                              {Crab, "Crab"},
                                              {Tile, "Tile"},
                                              {Decor, "Decor"},
                                              {Food, "Food"},
                                              {Fertilizer, "Fertilizer"},
                                              {Lure, "Lure"},
                                              {Plant, "Plant"},
                                              {ShopTreasure, "ShopTreasure"},
                                              {FruitTree, "FruitTree"},
                                              {Bee, "Bee"},
                                              {Seedbed, "Seedbed"},
                                              {Flowerbed, "Flowerbed"},
                                              {RewardedVideo, "RewardedVideo"}});
}

/// Something that the player can hold, buy, sell, place or use. Ask one for its other sides with
/// dynamic_cast: `dynamic_cast<const IComfort*>(item)`.
struct StorageItem : KindItem, IEventItem {
    bool canBuy = false;
    bool canRotate = false;
    Price sellPrice;
    int order = 0;  ///< The place in shop lists.
    Price price;    ///< As listed; GetPrice gives the one to pay.
    ItemType type = ItemType::Wood;
    Requirements requirements;

    virtual ~StorageItem() = default;

    /// `price`, with "EventCoins" turned into the currency of `gameEvent`. Throws std::invalid_argument
    /// for such a price unless the item belongs to that event.
    Price GetPrice(const IGameEvent* gameEvent) const;

    void Members(JsonMembers& m);
};

/// The side of an item that adds to the valley's comfort.
struct IComfort {
    int comfort = 0;

    void Members(JsonMembers& m);
};

/// The side of an item that sales can discount.
struct ISaleItem {
    bool IsSale = false;

    void Members(JsonMembers& m);
};

}  // namespace quoffles::Data
