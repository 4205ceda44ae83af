/*
 * Builds the cards of a storage page from the item tables and what the player holds. ListItems
 * calls CollectItems, which chooses the tables for the tab and runs them through a Collector, and
 * then sorts the cards by their order. The Collector drops what is not held or, for most tables,
 * not available in the running event, and asks SellPrice whether a sell button may stay. The cards
 * point into the tables instead of copying rows, so they are usable only as long as those rows
 * exist.
 */
#include "features/storage/storage_items.h"

#include <algorithm>
#include <array>

#include "core/data/data_registry.h"
#include "core/data/items/decorations.h"
#include "core/data/items/goods.h"
#include "core/data/items/shop_entries.h"
#include "core/data/items/supplies.h"
#include "core/data/production/tools.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"

namespace quoffles {

// Stores the row twice, once as the general `item` and once as `storageItem`. Tools are built
// without this function, which is how their `storageItem` stays null.
StorageDialogElementData StorageDialogElementData::Of(const Data::StorageItem& row, int count,
                                                      std::optional<StorageDialogElementAction> action,
                                                      int order) {
    return {&row, count, action, order, &row};
}

namespace StorageTabs {
namespace {

using Action = StorageDialogElementAction;
using Data::ItemType;
using Items = std::vector<StorageDialogElementData>;

// The types are collected in this sequence, so it decides which of two cards with equal `order`
// comes first.
constexpr std::array kMaterials = {ItemType::Wood,    ItemType::Stone,     ItemType::Mine, ItemType::Grass,
                                   ItemType::Flower,  ItemType::Fish,      ItemType::Crab, ItemType::Bee,
                                   ItemType::Mailbox, ItemType::Festival1, ItemType::Event};
constexpr std::array kOthers = {ItemType::Special, ItemType::Festival1Special};
constexpr std::array<std::string_view, 3> kTreasureTools = {"ra_chainsaw", "ra_jackhammer", "ra_cultivator"};

/// Decorations and tiles stay sellable after their event.
bool IsPlaceable(std::string_view kind) {
    return Kinds::IsDecor(kind) || Kinds::IsTile(kind);
}

// Gathers the cards of one page. Each method appends to the same list, so the sequence of calls is
// the sequence of the cards until ListItems sorts them, and Take ends the work.
class Collector {
public:
    explicit Collector(const IGameEvent* event) : m_Event(event) {
        // Without a player the pointer stays null, Held answers 0 and Tools returns early, so the
        // page comes out empty instead of failing.
        if (const auto& player = Player::Instance()) m_Player = player.Get();
    }

    /// Every held row of a table, with `action`.
    template <class Rows>
    void Table(const Rows& table, std::optional<Action> action) {
        for (const auto& row : table) {
            const int count = Held(row.kind);
            if (count <= 0) continue;
            // A held decoration passes without the event check, while a held fruit of an event
            // that is not available now is left out, though the player still has it.
            if (!IsPlaceable(row.kind) && !row.IsItemAvailable(m_Event)) continue;
            Add(row, count, action);
        }
    }

    /// The held rare items of one type.
    void Rares(ItemType type, std::optional<Action> action) {
        // The whole table is walked again for each type, so a list of types yields cards grouped
        // by type, and in table order within a type.
        for (const Data::RareItem& row : DataRegistry::RareItems()) {
            if (row.type != type) continue;
            const int count = Held(row.kind);
            if (count > 0 && row.IsItemAvailable(m_Event)) Add(row, count, action);
        }
    }
    template <std::size_t N>
    void Rares(const std::array<ItemType, N>& types, std::optional<Action> action) {
        for (ItemType type : types) Rares(type, action);
    }

    /// The tool of each type at the level that the player has of it, after everything else.
    void Tools() {
        if (!m_Player) return;
        for (const Data::ToolItem& row : DataRegistry::Tools()) {
            // Tools are not counted in the storage; the inventory's level picks the row. For a
            // type at level 3 only its level 3 row becomes a card, and a level that has no row
            // gives no card.
            if (row.level == m_Player->Inventory().GetToolLevel(row.type))
                m_Items.push_back({&row, 1, std::nullopt, INT_MAX});
        }
    }

    /// The chainsaw, the jackhammer and the cultivator of the shop, which are used on the board by
    /// themselves.
    void TreasureTools() {
        for (const Data::ShopTreasureItem& row : DataRegistry::ShopTreasures()) {
            // The shop's table has other treasures too; only the listed kinds belong in the
            // storage. The held count alone decides here, and the event is not asked.
            if (std::ranges::find(kTreasureTools, row.kind) == kTreasureTools.end()) continue;
            if (const int count = Held(row.kind); count > 0)
                m_Items.push_back(StorageDialogElementData::Of(row, count, std::nullopt, row.order));
        }
    }

    void Fertilizers() {
        for (const Data::FertilizerItem& row : DataRegistry::Fertilizers()) {
            if (const int count = Held(row.kind); count > 0)
                m_Items.push_back(StorageDialogElementData::Of(row, count, Action::FERTILIZE, row.order));
        }
    }

    // Moves the list out, so the collector should not be used afterwards.
    Items Take() { return std::move(m_Items); }

private:
    int Held(std::string_view kind) const { return m_Player ? m_Player->GetStorage().GetValue(kind) : 0; }

    void Add(const Data::StorageItem& row, int count, std::optional<Action> action) {
        // What sells for nothing has no button: a tap would only throw the goods away.
        if (action == Action::SELL) {
            const std::optional<Price> price = SellPrice(row, m_Event);
            if (!price || price->Value() <= 0) action.reset();
        }
        m_Items.push_back(StorageDialogElementData::Of(row, count, action, row.order));
    }

    const IGameEvent* m_Event;
    Player* m_Player = nullptr;
    Items m_Items;
};

}  // namespace

// The lists are built once, on the first call, so the returned reference stays valid for the rest
// of the run. An index outside 0 to 3, such as -1 or 4, gets the empty list.
const std::vector<Option>& OptionsOf(int mainIndex) {
    static const std::vector<Option> options[MainTabs] = {
        {{"tab_all", "icon_subcategory_all"},
         {"tab_fruits", "icon_subcategory_fruit"},
         {"tab_cook_rares", "icon_subcategory_dishes"},
         {"tab_craft_rares", "icon_subcategory_craft"}},
        {{"tab_all", "icon_subcategory_all"},
         {"tab_material_rares", "icon_subcategory_materials"},
         {"mb_travel", "icon_subcategory_travels"},
         {"tab_other_rares", "icon_subcategory_other"}},
        {{"tab_all", "icon_subcategory_all"},
         {"tab_energy", "icon_subcategory_energy"},
         {"ach_tab3", "icon_subcategory_instruments"},
         {"tab_fertilizer", "icon_subcategory_fertilizers"}},
        {{"tab_all", "icon_subcategory_all"},
         {"tab_decor", "icon_subcategory_decor"},
         {"tab_tile", "icon_subcategory_tile"}},
    };
    static const std::vector<Option> none;
    return mainIndex >= 0 && mainIndex < MainTabs ? options[mainIndex] : none;
}

std::optional<Price> SellPrice(const Data::StorageItem& item, const IGameEvent* event) {
    // Ordinary rows, and decorations and tiles even of an event, keep their normal price whether
    // or not an event runs. This must come before the availability check, which would otherwise
    // leave an old event's decorations without a price.
    if (!item.IsEventItem() || IsPlaceable(item.kind)) return item.sellPrice;
    if (!item.IsItemAvailable(event)) return std::nullopt;
    // Only dishes and crafts use the event price. Other event rows, such as a fruit, fail the cast
    // or the type test and fall through to the normal price below.
    if (const auto* rare = dynamic_cast<const Data::RareItem*>(&item);
        rare && (rare->type == ItemType::Cook || rare->type == ItemType::Craft)) {
        return rare->eventSellPrice;
    }
    return item.sellPrice;
}

// The combined tabs repeat the calls of their sub-tabs: GOODS is FRUITS, COOK and CRAFT in turn. A
// table added to a sub-tab therefore has to be added to its combined tab as well, or the two pages
// will disagree. A tab without a case gives an empty list.
std::vector<StorageDialogElementData> CollectItems(StorageTab tab, const IGameEvent* event) {
    Collector add(event);
    switch (tab) {
        case StorageTab::GOODS:
            add.Table(DataRegistry::Fruits(), Action::SELL);
            add.Rares(ItemType::Cook, Action::SELL);
            add.Rares(ItemType::Craft, Action::SELL);
            break;
        case StorageTab::FRUITS:
            add.Table(DataRegistry::Fruits(), Action::SELL);
            break;
        case StorageTab::COOK:
            add.Rares(ItemType::Cook, Action::SELL);
            break;
        case StorageTab::CRAFT:
            add.Rares(ItemType::Craft, Action::SELL);
            break;
        case StorageTab::RESOURCES:
            // Plants are listed on this combined page only; none of the narrower tabs collects
            // them.
            add.Table(DataRegistry::Plants(), Action::PLANT);
            add.Rares(kMaterials, std::nullopt);
            add.Rares(ItemType::Travel, std::nullopt);
            add.Table(DataRegistry::Lures(), std::nullopt);
            add.Rares(kOthers, std::nullopt);
            add.Tools();
            break;
        case StorageTab::MATERIALS:
            add.Rares(kMaterials, std::nullopt);
            break;
        case StorageTab::TRAVEL:
            add.Rares(ItemType::Travel, std::nullopt);
            break;
        case StorageTab::OTHER:
            add.Table(DataRegistry::Lures(), std::nullopt);
            add.Rares(kOthers, std::nullopt);
            add.Tools();
            break;
        case StorageTab::BONUSES:
            add.Table(DataRegistry::Food(), Action::ENERGIZE);
            add.Rares(ItemType::GardenTool, std::nullopt);
            add.TreasureTools();
            add.Fertilizers();
            break;
        case StorageTab::ENERGY:
            add.Table(DataRegistry::Food(), Action::ENERGIZE);
            break;
        case StorageTab::TOOLS:
            add.Rares(ItemType::GardenTool, std::nullopt);
            add.TreasureTools();
            break;
        case StorageTab::FERTILIZERS:
            add.Fertilizers();
            break;
        case StorageTab::ALLDECOR:
            add.Table(DataRegistry::Decors(), Action::PLACE);
            add.Table(DataRegistry::Tiles(), Action::PLACE);
            break;
        case StorageTab::DECOR:
            add.Table(DataRegistry::Decors(), Action::PLACE);
            break;
        case StorageTab::TILES:
            add.Table(DataRegistry::Tiles(), Action::PLACE);
            break;
    }
    return add.Take();
}

std::vector<StorageDialogElementData> ListItems(StorageTab tab, const IGameEvent* event) {
    const std::vector<StorageDialogElementData> collected = CollectItems(tab, event);
    // Cards of one order keep the order of the tables.
    std::vector<std::size_t> places(collected.size());
    for (std::size_t i = 0; i < places.size(); ++i) places[i] = i;
    // The sort works on indices and is not stable by itself, so the index serves as the second
    // key. Orders 5, 2, 5 at places 0, 1, 2 become places 1, 0, 2: the two fives keep their
    // sequence.
    std::ranges::sort(places, [&](std::size_t a, std::size_t b) {
        return std::pair(collected[a].order, a) < std::pair(collected[b].order, b);
    });
    std::vector<StorageDialogElementData> items;
    items.reserve(places.size());
    for (std::size_t place : places) items.push_back(collected[place]);
    return items;
}

}  // namespace StorageTabs
}  // namespace quoffles
