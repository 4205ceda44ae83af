#pragma once

#include <map>
#include <string>

#include "economy/shops/shop.h"
#include "engine/scene/singleton.h"

namespace quoffles {

/// Finds a shop by its name. The shops are the components on the locator's own node; the festivals' are
/// named after their buildings.
class ShopLocator final : public Singleton<ShopLocator> {
public:
    static constexpr char GoldShop[] = "GoldShop";
    static constexpr char MainShop[] = "MainShop";

    /// Throws std::out_of_range for a name that no shop has.
    IShop& FindShop(std::string_view shopName) const;

private:
    void OnAwake() override;

    std::map<std::string, IShop*, std::less<>> m_Shops;
};

}  // namespace quoffles
