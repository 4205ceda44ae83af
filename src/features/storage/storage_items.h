#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/registry/data_table.h"
#include "core/values/price.h"
#include "objects/buildings/building_requests.h"

namespace quoffles {

class IGameEvent;

namespace Data {
struct StorageItem;
}

/// What the main button of a storage card does.
enum class StorageDialogElementAction { PLANT = 0, PLACE = 1, SELL = 2, FERTILIZE = 3, ENERGIZE = 4 };

/// One card of the storage, and what the storage closes with when its button is pressed.
struct StorageDialogElementData {
    /// A row of the item tables, or a tool's row; owned by the tables.
    const Data::KindItem* item = nullptr;
    /// What the player held when the list was made; 1 for a tool.
    int count = 0;
    /// No main button without one.
    std::optional<StorageDialogElementAction> action;
    /// The cards are listed by it. Tools come last.
    int order = 0;
    /// The same row as `item`, unless that is a tool's.
    const Data::StorageItem* storageItem = nullptr;

    /// A card of an item of the storage.
    static StorageDialogElementData Of(const Data::StorageItem& row, int count,
                                       std::optional<StorageDialogElementAction> action, int order);

    const std::string& Kind() const { return item->kind; }
    /// Null for a tool.
    const Data::StorageItem* AsStorageItem() const { return storageItem; }
};

/// The arithmetic of the storage's pages.
namespace StorageTabs {

constexpr int MainTabs = 4;

constexpr int IndexOfTab(StorageTab tab) {
    return static_cast<int>(tab) / 10;
}
constexpr int SubtabOfTab(StorageTab tab) {
    return static_cast<int>(tab) % 10;
}
constexpr StorageTab MakeTab(int mainIndex, int subtab) {
    return static_cast<StorageTab>(subtab + mainIndex * 10);
}

/// The sub-tabs of a main tab: the key of the caption and the name of the picture.
struct Option {
    std::string_view caption;
    std::string_view icon;
};
const std::vector<Option>& OptionsOf(int mainIndex);

/// The caption keys of the four main tabs.
constexpr std::string_view kMainCaptions[MainTabs] = {"tab_products", "tab_resources", "tab_bonus",
                                                      "tab_decor"};

/// What the player holds on that page, in the order of the tables; `event` is the running one or null.
/// Unsorted.
std::vector<StorageDialogElementData> CollectItems(StorageTab tab, const IGameEvent* event);

/// Sorted by `order`, as the storage shows them.
std::vector<StorageDialogElementData> ListItems(StorageTab tab, const IGameEvent* event);

/// What one piece of the row sells for: none for an event's row, other than decor and tiles, while its event
/// is not running; an event's dish or craft at its event price.
std::optional<Price> SellPrice(const Data::StorageItem& item, const IGameEvent* event);

/// The decorations and tiles, whose cards are larger.
constexpr bool IsDecorTab(StorageTab tab) {
    return IndexOfTab(tab) == 3;
}

}  // namespace StorageTabs

}  // namespace quoffles
