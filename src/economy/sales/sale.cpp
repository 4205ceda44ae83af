#include "economy/sales/sale.h"

#include <algorithm>
#include <cstdint>

#include "core/data/items/storage_item.h"

// Each product is rounded to single precision, as the prices have always been: no contraction into a fused
// multiply-add, whatever the target.
#pragma clang fp contract(off)

namespace quoffles::Sales {

int TimedCampaign::TimeUntilFinish() const {
    const std::int64_t left = std::int64_t{m_StartTime} + m_Duration - m_GetTime();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, INT32_MAX));
}

int DiscountedAmount(int amount, int discount) {
    const float share = static_cast<float>(100 - discount) * 0.01f;
    const float discounted = share * static_cast<float>(amount);
    // A row's discount below 0 raises the price; past the counter's range it stops at the range.
    if (!(discounted < 2147483648.0f)) return INT32_MAX;
    if (!(discounted > -2147483648.0f)) return INT32_MIN;
    return static_cast<int>(discounted);
}

Price Sale::DiscountedPrice(const Price& priceBeforeDiscount, const Data::ISaleItem* item) const {
    if (!item || !item->IsSale || !IsActive()) return priceBeforeDiscount;
    return Price(priceBeforeDiscount.Currency(), DiscountedAmount(priceBeforeDiscount.Value(), m_Discount));
}

}  // namespace quoffles::Sales
