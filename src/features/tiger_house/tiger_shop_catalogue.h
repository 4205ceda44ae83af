#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/items/item_type.h"
#include "engine/scene/singleton.h"
#include "quests/help/help_ports.h"

namespace quoffles {

namespace Data {
struct StorageItem;
}

/// The tiger's shop tabs and sub-tabs, by the keys of their captions.
namespace TigerShopTabs {
inline constexpr char tab_products[] = "tab_products";
inline constexpr char tab_resources[] = "tab_resources";
inline constexpr char tab_decor[] = "tab_decor";

inline constexpr char tab_all[] = "tab_all";
inline constexpr char tab_cook_rares[] = "tab_cook_rares";
inline constexpr char tab_craft_rares[] = "tab_craft_rares";
inline constexpr char tab_special[] = "tab_special";
inline constexpr char tab_travel[] = "tab_travel";
inline constexpr char tab_material_rares[] = "tab_material_rares";
inline constexpr char tab_tile[] = "tab_tile";
}  // namespace TigerShopTabs

/// The goods of the tiger's shop, each row of its list made into an ordinary shop item (a decoration, a tile
/// or a shop treasure for a rare item) that the common shop flow can sell and deliver. The items are made
/// once and kept as long as the own valley's scene, since a placement on the board holds on to its item.
/// It tells quest help what the tiger sells.
class TigerShopCatalogue final : public Singleton<TigerShopCatalogue>, public TigerShopList {
public:
    struct Entry {
        std::shared_ptr<const Data::StorageItem> item;
        /// The type of the item that the row is made from; the tabs sort by it.
        Data::ItemType baseType = Data::ItemType::Wood;
    };

    /// Every row that could be made into an item, in the list's order. Rows without a base item are
    /// logged and left out.
    const std::vector<Entry>& All() const;

    /// The items of a tab on a sub-tab: each group of the sub-tab, or every group for "tab_all", in the
    /// list's order. An unknown sub-tab gives none; an unknown tab throws std::invalid_argument.
    std::vector<const Data::StorageItem*> TabItems(std::string_view tab, std::string_view subtab) const;
    /// The first of the three tabs whose "tab_all" holds an item of that kind, or empty.
    std::string TabOf(std::string_view kind) const;

    // TigerShopList: a listed item of that kind that can be bought now.
    bool Sells(std::string_view kind) const override;

    /// Makes the items again, as after the tables changed.
    void Reset() { m_Entries.reset(); }

private:
    void OnAwake() override;

    mutable std::optional<std::vector<Entry>> m_Entries;
};

/// The kind that a shop item delivers and is pictured by: a treasure's origin, else its own kind.
std::string TigerShopElementKind(const Data::StorageItem& item);

}  // namespace quoffles
