#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/registry/data_table.h"
#include "core/values/nkind.h"
#include "core/values/price.h"
#include "core/values/requirement.h"
#include "economy/shops/shop.h"
#include "engine/scene/component.h"

namespace quoffles {

namespace Data {

/// An offer of a festival's stall, bought with the festival's currency.
struct FestivalShopItem : KindItem {
    std::string shop;  ///< The festival building's kind.
    Price price;
    NKind purchase;    ///< What the player gets.
    int buyLimit = 0;  ///< 0 for none; else purchases are counted under "buy_cnt_" + kind.
    Requirements requirements;

    void Members(JsonMembers& m);
};

struct FestivalShopItems : BaseKindItemsDataTable<FestivalShopItem> {
    static constexpr std::string_view kName = "festival_shop_items";

    /// The offers of that festival, in table order.
    std::vector<const FestivalShopItem*> GetFestivalItems(std::string_view festival) const;
};

}  // namespace Data

namespace Festivals {

/// The stall of one festival, found in the shop locator by the festival building's kind. It lists what the
/// player may still buy, also what is locked by a requirement, and counts purchases against their limits.
class FestivalShop final : public Component, public IShop {
public:
    static constexpr std::string_view kBuyCountPrefix = "buy_cnt_";

    FestivalShop(const Data::FestivalShopItems& items, std::string festivalKind)
        : m_Items(&items), m_FestivalKind(std::move(festivalKind)) {}

    std::string_view ShopName() const override { return m_FestivalKind; }
    /// The offers that are not sold out, locked ones among them, in table order.
    std::vector<ItemForSale> GetItemsForSale() const override;
    /// None when the festival does not sell it or it is sold out; else `amount` of it, at `amount` times the
    /// price.
    std::optional<ItemForSale> FindItemForSale(std::string_view kind, int amount) const override;
    /// Throws std::invalid_argument for an offer that is not sold or is sold out, and
    /// UnfulfilledRequirementException for the first unmet requirement. False, with the out-of-resources
    /// dialog shown, when the price cannot be paid.
    bool PurchaseItem(std::string_view kind, int amount) override;

    /// While the limit, if any, has not been reached.
    bool CanBuyMoreItems(const Data::FestivalShopItem& row) const;

private:
    const Data::FestivalShopItem* FindRow(std::string_view kind) const;

    const Data::FestivalShopItems* m_Items;
    std::string m_FestivalKind;
};

}  // namespace Festivals
}  // namespace quoffles
