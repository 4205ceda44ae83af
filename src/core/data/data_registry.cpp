/*
 * Registers the tables of this layer and answers lookups in them. The getters pass on what Get
 * returns for a table type, and the searches go through the getters: FindItem picks a table from
 * the kind and looks up the row there, while the other two filter a whole table into a vector of
 * pointers to its rows. DataRegistry itself declares no data.
 */
#include "core/data/data_registry.h"

#include <stdexcept>

#include "core/data/board/npc.h"
#include "core/data/events/game_events.h"
#include "core/data/events/sale_events.h"
#include "core/data/production/researches.h"
#include "core/data/progression/backpack_promotions.h"
#include "core/data/rewards/gifts.h"
#include "core/data/sound/sound_data.h"
#include "engine/base/log.h"

namespace quoffles {

// A table has to be listed here to be read by this call; a getter alone does not add it. Some,
// such as Researches and LootBoxes, have no getter of their own and are reached through Get with
// their type.
void DataRegistry::RegisterCoreTables() {
    Register<Data::Buildings>();
    Register<Data::Clothes>();
    Register<Data::CrabTraps>();
    Register<Data::Crafts>();
    Register<Data::DailyGifts>();
    Register<Data::Decors>();
    Register<Data::DoubleGoldEvents>();
    Register<Data::Drops>();
    Register<Data::EnergyBackpackPromotions>();
    Register<Data::EventStationSettings>();
    Register<Data::Expansions>();
    Register<Data::Fertilizers>();
    Register<Data::Flowerbeds>();
    Register<Data::Food>();
    Register<Data::Fruits>();
    Register<Data::FruitTrees>();
    Register<Data::GameEvents>();
    Register<Data::Garbages>();
    Register<Data::GoldShopItems>();
    Register<Data::ItemsBackpackPromotions>();
    Register<Data::LootBoxes>();
    Register<Data::Lures>();
    Register<Data::Mines>();
    Register<Data::NPC>();
    Register<Data::Plants>();
    Register<Data::Promotions>();
    Register<Data::RareItems>();
    Register<Data::SaleEvents>();
    Register<Data::Researches>();
    Register<Data::Seedbeds>();
    Register<Data::ShopTreasures>();
    Register<Data::Sounds>();
    Register<Data::Tiles>();
    Register<Data::Tools>();
}

// Out of line, so that the reading of these tables is compiled only here.
// clang-format off
const Data::Clothes& DataRegistry::Clothes() { return Get<Data::Clothes>(); }
const Data::CrabTraps& DataRegistry::CrabTraps() { return Get<Data::CrabTraps>(); }
const Data::Crafts& DataRegistry::Crafts() { return Get<Data::Crafts>(); }
const Data::Decors& DataRegistry::Decors() { return Get<Data::Decors>(); }
const Data::Drops& DataRegistry::Drops() { return Get<Data::Drops>(); }
const Data::Expansions& DataRegistry::Expansions() { return Get<Data::Expansions>(); }
const Data::Fertilizers& DataRegistry::Fertilizers() { return Get<Data::Fertilizers>(); }
const Data::Flowerbeds& DataRegistry::Flowerbeds() { return Get<Data::Flowerbeds>(); }
const Data::Food& DataRegistry::Food() { return Get<Data::Food>(); }
const Data::Fruits& DataRegistry::Fruits() { return Get<Data::Fruits>(); }
const Data::FruitTrees& DataRegistry::FruitTrees() { return Get<Data::FruitTrees>(); }
const Data::Garbages& DataRegistry::Garbages() { return Get<Data::Garbages>(); }
const Data::Lures& DataRegistry::Lures() { return Get<Data::Lures>(); }
const Data::Mines& DataRegistry::Mines() { return Get<Data::Mines>(); }
const Data::Plants& DataRegistry::Plants() { return Get<Data::Plants>(); }
const Data::Promotions& DataRegistry::Promotions() { return Get<Data::Promotions>(); }
const Data::RareItems& DataRegistry::RareItems() { return Get<Data::RareItems>(); }
const Data::Seedbeds& DataRegistry::Seedbeds() { return Get<Data::Seedbeds>(); }
const Data::ShopTreasures& DataRegistry::ShopTreasures() { return Get<Data::ShopTreasures>(); }
const Data::Tiles& DataRegistry::Tiles() { return Get<Data::Tiles>(); }
const Data::Tools& DataRegistry::Tools() { return Get<Data::Tools>(); }
// This is the whole buildings table, with no filter on the group, and GetBuildingItem looks in it
// too.
const Data::Buildings& DataRegistry::WorkshopItems() { return Get<Data::Buildings>(); }
// clang-format on

const Data::StorageItem* DataRegistry::FindItem(std::string_view kind) {
    // The first test that accepts the kind decides the table. If that table has no row for it, the
    // result is null at once, with no search in the later ones. A new family of storage items
    // needs a line here, or its kinds end in the throw below.
    if (Kinds::IsDecor(kind)) return Decors().FindItem(kind);
    if (Kinds::IsTile(kind)) return Tiles().FindItem(kind);
    if (Kinds::IsPlant(kind)) return Plants().FindItem(kind);
    if (Kinds::IsFood(kind)) return Food().FindItem(kind);
    if (Kinds::IsRare(kind)) return RareItems().FindItem(kind);
    if (Kinds::IsFertilizer(kind)) return Fertilizers().FindItem(kind);
    if (Kinds::IsLure(kind)) return Lures().FindItem(kind);
    // Coins have no row here and are not an error, so they must be caught before the throw.
    if (kind == Kinds::kCoins) return nullptr;

    Log::Error("Not implemenyed for {}", kind);
    throw std::logic_error(std::string(kind));
}

std::vector<const Data::ClothesItem*> DataRegistry::GetClothes() {
    // The test accepts each row, so this lists the whole table as pointers, without copying a row.
    return Clothes().FindAll([](const Data::ClothesItem&) { return true; });
}

std::vector<const Data::DropItem*> DataRegistry::GetDropInfoByKind(std::string_view kind) {
    return Drops().FindAll([=](const Data::DropItem& row) {
        // A row that names the kind more than once still appears once, since the count is only
        // compared with zero.
        return std::ranges::count(row.AllDrops(), kind, &Data::Drop::kind) > 0;
    });
}

}  // namespace quoffles
