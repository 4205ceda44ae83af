/*
 * Turns the rows of the tiger's list into shop items and sorts them into tabs. All() builds the
 * items on its first call and caches them; TabItems() filters that cache through the group tables,
 * TabOf() asks TabItems() tab by tab, and Sells() scans the cache itself. TabItems() hands out
 * plain pointers to items that the cached entries own, so a caller must not keep them past Reset()
 * unless something else shares the item.
 */
#include "features/tiger_house/tiger_shop_catalogue.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/data/data_registry.h"
#include "core/data/items/decorations.h"
#include "core/data/items/goods.h"
#include "core/data/items/shop_entries.h"
#include "core/values/kinds.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "features/shop/shop_dialog.h"
#include "features/tiger_house/tiger_tables.h"

namespace quoffles {
namespace {

using namespace TigerShopTabs;
using Data::ItemType;
using Entry = TigerShopCatalogue::Entry;

/// The fields that every made item takes from its row.
void CopyRow(const Data::TigerShopListItem& row, Data::StorageItem& item) {
    // The terms of sale come from the tiger's row, not from the base item, so a good can have its
    // own price and requirements here.
    item.canBuy = row.canBuy;
    item.canRotate = row.canRotate;
    item.events = row.events;
    item.kind = row.kind;
    item.order = row.order;
    item.price = row.price;
    item.requirements = row.requirements;
    item.sellPrice = row.sellPrice;
}

// The kind alone decides which table is searched. A kind of none of the three families gives null,
// and All() logs and skips its row.
const Data::StorageItem* FindBaseItem(std::string_view kind) {
    if (Kinds::IsRare(kind)) return DataRegistry::RareItems().FindItem(kind);
    if (Kinds::IsDecor(kind)) return DataRegistry::Decors().FindItem(kind);
    if (Kinds::IsTile(kind)) return DataRegistry::Tiles().FindItem(kind);
    return nullptr;
}

// The class of the base item decides the class of the made one. What the row does not supply, such
// as the comfort, is taken from the base; any other class of base is logged and gives null.
std::shared_ptr<const Data::StorageItem> CreateNew(const Data::TigerShopListItem& row,
                                                   const Data::StorageItem& base) {
    if (const auto* decor = dynamic_cast<const Data::DecorItem*>(&base)) {
        auto item = std::make_shared<Data::DecorItem>();
        CopyRow(row, *item);
        item->comfort = decor->comfort;
        item->garbageMirror = decor->garbageMirror;
        item->type = decor->type;
        return item;
    }
    if (const auto* tile = dynamic_cast<const Data::TileItem*>(&base)) {
        auto item = std::make_shared<Data::TileItem>();
        CopyRow(row, *item);
        item->comfort = tile->comfort;
        item->type = tile->type;
        return item;
    }
    if (dynamic_cast<const Data::RareItem*>(&base)) {
        auto item = std::make_shared<Data::ShopTreasureItem>();
        CopyRow(row, *item);
        item->buyLimit = row.buyLimit;
        item->meta = row.meta;
        item->origin = row.origin;
        // The treasure keeps the row's type, by which the common shop flow delivers it.
        item->type = row.type;
        return item;
    }
    Log::Error("unexpected baseItem='{0}'", base.kind);
    return nullptr;
}

// Rests on the numeric order of ItemType: the values below 3 count as materials, so reordering
// that enum would move goods in or out of "tab_material_rares".
bool IsMaterial(ItemType type) {
    return static_cast<int>(type) < 3;
}

/// The groups of a tab, in the order that "tab_all" shows them: each with its sub-tab and its test.
struct Group {
    std::string_view subtab;
    // A plain function pointer is enough because the tests capture nothing, and it lets the tables
    // be constexpr.
    bool (*holds)(const Entry&);
};

bool IsRareEntry(const Entry& entry) {
    return Kinds::IsRare(entry.item->kind);
}

// The rare groups test the type of the base item, because a made treasure carries its row's type
// instead. A rare entry whose base type fits no group here or in kResources appears on no tab,
// though All() still holds it.
constexpr Group kProducts[] = {
    {tab_cook_rares, [](const Entry& e) { return IsRareEntry(e) && e.baseType == ItemType::Cook; }},
    {tab_craft_rares, [](const Entry& e) { return IsRareEntry(e) && e.baseType == ItemType::Craft; }},
};
constexpr Group kResources[] = {
    {tab_special, [](const Entry& e) { return IsRareEntry(e) && e.baseType == ItemType::Festival1; }},
    {tab_travel, [](const Entry& e) { return IsRareEntry(e) && e.baseType == ItemType::Travel; }},
    {tab_material_rares, [](const Entry& e) { return IsRareEntry(e) && IsMaterial(e.baseType); }},
};
// These two go by the class that CreateNew() made, so neither the kind nor the base type matters
// here.
constexpr Group kDecor[] = {
    {tab_decor, [](const Entry& e) { return dynamic_cast<const Data::DecorItem*>(e.item.get()) != nullptr; }},
    {tab_tile, [](const Entry& e) { return dynamic_cast<const Data::TileItem*>(e.item.get()) != nullptr; }},
};

std::span<const Group> GroupsOf(std::string_view tab) {
    if (tab == tab_products) return kProducts;
    if (tab == tab_resources) return kResources;
    if (tab == tab_decor) return kDecor;
    throw std::invalid_argument(fmt::format("bad activeTabKind='{0}'", tab));
}

}  // namespace

std::string TigerShopElementKind(const Data::StorageItem& item) {
    const auto* treasure = dynamic_cast<const Data::ShopTreasureItem*>(&item);
    return treasure ? treasure->origin : item.kind;
}

// This TigerShopList is the port that Sells() implements; the table of rows that All() reads is
// Data::TigerShopList.
void TigerShopCatalogue::OnAwake() {
    Port<TigerShopList>::Provide(*this);
}

// The cache is set before the loop, so a list without usable rows is remembered as empty, and rows
// that fail are logged once per build and not at each call.
const std::vector<Entry>& TigerShopCatalogue::All() const {
    if (m_Entries) return *m_Entries;
    m_Entries.emplace();
    for (const Data::TigerShopListItem& row : DataRegistry::Get<Data::TigerShopList>().Items()) {
        const Data::StorageItem* base = FindBaseItem(row.kind);
        if (!base) {
            Log::Error("not found {0} by {1} ('{2}', '{3}')", "baseItem", "tigerItem", row.kind,
                       ToJsonText(row.type));
            continue;
        }
        std::shared_ptr<const Data::StorageItem> item = CreateNew(row, *base);
        if (!item) {
            Log::Error("null {0} by {1} ('{2}', '{3}')", "newItem", "tigerItem", row.kind,
                       ToJsonText(row.type));
            continue;
        }
        m_Entries->push_back({std::move(item), base->type});
    }
    return *m_Entries;
}

// The groups are the outer loop, so "tab_all" shows one group after another: rows in the order
// craft, cook come out as cook, craft on the products tab. An empty sub-tab matches no group and
// gives an empty list.
std::vector<const Data::StorageItem*> TigerShopCatalogue::TabItems(std::string_view tab,
                                                                   std::string_view subtab) const {
    std::vector<const Data::StorageItem*> items;
    for (const Group& group : GroupsOf(tab)) {
        if (subtab != tab_all && subtab != group.subtab) continue;
        for (const Entry& entry : All()) {
            if (group.holds(entry)) items.push_back(entry.item.get());
        }
    }
    return items;
}

// Availability is not tested, so a listed good that cannot be bought now still names its tab.
std::string TigerShopCatalogue::TabOf(std::string_view kind) const {
    for (const char* tab : {tab_products, tab_resources, tab_decor}) {
        const auto items = TabItems(tab, tab_all);
        if (std::ranges::any_of(items, [&](const Data::StorageItem* item) { return item->kind == kind; }))
            return tab;
    }
    return {};
}

// A treasure answers both to its row's kind and to its origin. Availability is asked only for
// entries that match.
bool TigerShopCatalogue::Sells(std::string_view kind) const {
    return std::ranges::any_of(All(), [&](const Entry& entry) {
        return (entry.item->kind == kind || TigerShopElementKind(*entry.item) == kind) &&
               ShopDialog::ItemIsAvailableForPurchase(*entry.item);
    });
}

}  // namespace quoffles
