#pragma once

#include <optional>

#include "core/values/price.h"
#include "engine/base/port.h"

// What the player asks of the layers above.

namespace quoffles {

namespace Data {
struct ISaleItem;
}

/// Provided by the game scene. Without it the player is at home.
class Whereabouts {
public:
    virtual ~Whereabouts() = default;

    virtual bool IsInFriendValley() const = 0;
};

/// Provided by the sales. Without it nothing is discounted.
class SalePrices {
public:
    virtual ~SalePrices() = default;

    virtual Price DiscountedPrice(const Price& price, const Data::ISaleItem& item) const = 0;
};

/// Provided by the store's purchases, for the valley's summary.
class DoubleGoldFacts {
public:
    virtual ~DoubleGoldFacts() = default;

    virtual std::optional<int> GetDoubleGoldPackNumber() const = 0;
};

}  // namespace quoffles
