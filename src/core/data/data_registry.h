#pragma once

#include "core/data/board/buildings.h"
#include "core/data/board/expansions.h"
#include "core/data/board/garbage.h"
#include "core/data/board/garden.h"
#include "core/data/items/clothes.h"
#include "core/data/items/decorations.h"
#include "core/data/items/goods.h"
#include "core/data/items/shop_entries.h"
#include "core/data/items/supplies.h"
#include "core/data/production/crafts.h"
#include "core/data/production/tools.h"
#include "core/data/progression/promotions.h"
#include "core/data/registry/table_store.h"
#include "core/data/rewards/drops.h"

namespace quoffles {

/// Where the game finds its tables. The much-used ones have a getter; any other is
/// `DataRegistry::Get<Data::Researches>()`. Rows never change or move, so pointers to them may be kept.
/// docs/content.md tells how to add a table.
class DataRegistry : public Data::TableStore {
public:
    /// Reads every table of this layer. Throws Data::TableError. It needs an Engine, but no scene and no
    /// window.
    static void RegisterCoreTables();

    static const Data::Clothes& Clothes();
    static const Data::CrabTraps& CrabTraps();
    static const Data::Crafts& Crafts();
    static const Data::Decors& Decors();
    static const Data::Drops& Drops();
    static const Data::Expansions& Expansions();
    static const Data::Fertilizers& Fertilizers();
    static const Data::Flowerbeds& Flowerbeds();
    static const Data::Food& Food();
    static const Data::Fruits& Fruits();
    static const Data::FruitTrees& FruitTrees();
    static const Data::Garbages& Garbages();
    static const Data::Lures& Lures();
    static const Data::Mines& Mines();
    static const Data::Plants& Plants();
    static const Data::Promotions& Promotions();
    static const Data::RareItems& RareItems();
    static const Data::Seedbeds& Seedbeds();
    static const Data::ShopTreasures& ShopTreasures();
    static const Data::Tiles& Tiles();
    static const Data::Tools& Tools();
    static const Data::Buildings& WorkshopItems();

    /// The row of a decor, tile, plant, food, rare item, fertilizer or lure; null when it has none, and
    /// for "Coins". Any other kind, a fruit too, is logged and throws std::logic_error.
    static const Data::StorageItem* FindItem(std::string_view kind);

    // Each gives null for a kind without a row.
    static const Data::BuildingItem* GetBuildingItem(std::string_view kind) {
        return WorkshopItems().FindItem(kind);
    }
    static const Data::CraftItem* GetCraft(std::string_view kind) { return Crafts().FindItem(kind); }
    static const Data::DecorItem* GetDecorItem(std::string_view kind) { return Decors().FindItem(kind); }
    static const Data::FruitItem* GetFruitItem(std::string_view kind) { return Fruits().FindItem(kind); }
    static const Data::FruitTreeItem* GetFruitTree(std::string_view kind) {
        return FruitTrees().FindItem(kind);
    }
    static const Data::PlantItem* GetPlantItem(std::string_view kind) { return Plants().FindItem(kind); }
    static const Data::RareItem* GetRareItem(std::string_view kind) { return RareItems().FindItem(kind); }

    static std::vector<const Data::ClothesItem*> GetClothes();
    /// The rows that can drop `kind`, in order.
    static std::vector<const Data::DropItem*> GetDropInfoByKind(std::string_view kind);

    /// The fish whose reward holds `kind`, in order. The table's type belongs to the fishing feature.
    template <class Fishes>
    static auto GetFishesByRare(std::string_view kind) {
        return Get<Fishes>().FindAll(
            [=](const auto& fish) { return std::ranges::count(fish.reward, kind, &NKind::kind) > 0; });
    }
};

}  // namespace quoffles
