/*
 * Pairs each category of stored item with a text, so that a row can name its `type` in words.
 * StorageItem holds the value and requires it when listing its members.
 */
#pragma once

#include "engine/data/json_form.h"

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
    RewardedVideo,
};

// Selected by the type of its parameter, whose value isn't used. The list isn't derived from the
// enum: to_array takes its length from the lines given, so an enumerator added above without a
// line here still compiles but has no text.
constexpr auto EnumNames(ItemType) {
    using enum ItemType;
    return std::to_array<EnumName<ItemType>>({
        {Wood, "Wood"},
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
        {RewardedVideo, "RewardedVideo"},
    });
}

}  // namespace quoffles::Data
