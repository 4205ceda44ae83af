#pragma once

#include "core/data/items/shop_entries.h"
#include "economy/shops/shop.h"
#include "engine/scene/component.h"

namespace quoffles {

/// Makes up for a missing amount with gold, by the table "gold_shop_items".
class GoldShop final : public Component, public IShop {
public:
    explicit GoldShop(const Data::GoldShopItems& items) : m_GoldShopItems(items) {}

    std::string_view ShopName() const override;
    /// This shop has no list: throws std::logic_error.
    std::vector<ItemForSale> GetItemsForSale() const override;
    /// At least one gold, and otherwise the price of all the units cut down to whole gold.
    std::optional<ItemForSale> FindItemForSale(std::string_view kind, int amount) const override;
    bool PurchaseItem(std::string_view kind, int amount) override;

private:
    const Data::GoldShopItems& m_GoldShopItems;
};

}  // namespace quoffles
