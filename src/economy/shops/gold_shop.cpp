/*
 * Prices any amount of a row on demand, and buys by asking for that same offer again, so the price
 * charged comes from the table and not from the caller.
 */
#include "economy/shops/gold_shop.h"

#include <algorithm>
#include <stdexcept>

#include "economy/player/player.h"
#include "economy/shops/shop_locator.h"

namespace quoffles {

std::string_view GoldShop::ShopName() const {
    return ShopLocator::GoldShop;
}

std::vector<ItemForSale> GoldShop::GetItemsForSale() const {
    throw std::logic_error("The gold shop has no list of goods");
}

std::optional<ItemForSale> GoldShop::FindItemForSale(std::string_view kind, int amount) const {
    const Data::GoldShopItem* row = m_GoldShopItems.FindItem(kind);
    if (!row || !row->canBuy) return std::nullopt;
    // In single precision, as the table gives it: 0.7 a unit is 7 gold for ten.
    const float golds = row->goldPrice * static_cast<float>(amount);
    // The clamp comes before the cast, since a float beyond the range of int has no defined
    // result. Two units at 0.3 make 0.6, which is cut to 0 and raised to 1.
    const int price = std::max(1, static_cast<int>(std::clamp(golds, -2.0e9f, 2.0e9f)));
    return ItemForSale{.kind = row->kind, .contents = {row->kind, amount}, .price = {Kinds::kGold, price}};
}

bool GoldShop::PurchaseItem(std::string_view kind, int amount) {
    const std::optional<ItemForSale> item = FindItemForSale(kind, amount);
    if (!item) throw std::invalid_argument(fmt::format("The gold shop does not sell {}", kind));
    return Player::Instance()->Purchase(item->contents, item->price, Visualize::Yes, Store::Yes);
}

}  // namespace quoffles
