#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/values/price.h"
#include "core/values/requirement.h"

namespace quoffles {

/// One offer of a shop.
struct ItemForSale {
    std::string kind;  ///< The shop's row.
    NKind contents;    ///< What is bought.
    Price price;
    std::optional<Requirements> requirements;
};

/// A shop that sells single items. The festivals' shops are others.
class IShop {
public:
    virtual ~IShop() = default;

    virtual std::string_view ShopName() const = 0;
    virtual std::vector<ItemForSale> GetItemsForSale() const = 0;
    /// None when the shop does not sell it.
    virtual std::optional<ItemForSale> FindItemForSale(std::string_view kind, int amount) const = 0;
    /// Takes the price and credits the item. Throws std::invalid_argument for an item that is not sold.
    virtual bool PurchaseItem(std::string_view kind, int amount) = 0;
};

}  // namespace quoffles
