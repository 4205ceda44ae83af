/*
 * Indexes the shops of its own node when it awakes; before that every lookup throws.
 */
#include "economy/shops/shop_locator.h"

#include <stdexcept>

#include "engine/scene/node.h"

namespace quoffles {

IShop& ShopLocator::FindShop(std::string_view shopName) const {
    const auto shop = m_Shops.find(shopName);
    if (shop == m_Shops.end()) throw std::out_of_range(fmt::format("There is no shop {}", shopName));
    return *shop->second;
}

void ShopLocator::OnAwake() {
    // Of two shops with the same name, the later one replaces the earlier.
    for (IShop* shop : GetNode().GetAll<IShop>())
        m_Shops.insert_or_assign(std::string(shop->ShopName()), shop);
}

}  // namespace quoffles
