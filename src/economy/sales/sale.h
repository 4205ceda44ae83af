#pragma once

#include <functional>

#include "core/values/price.h"

namespace quoffles::Data {
struct ISaleItem;
}

namespace quoffles::Sales {

/// The server's clock in whole seconds, which a campaign measures itself by.
using Clock = std::function<int()>;

/// A campaign that runs for a span of server time. It keeps the row's own start, so a campaign found in the
/// middle of its span has only the rest of it left.
class TimedCampaign {
public:
    TimedCampaign(int startTime, int duration, Clock clock)
        : m_StartTime(startTime), m_Duration(duration), m_GetTime(std::move(clock)) {}

    /// The end less the clock, never below 0.
    int TimeUntilFinish() const;
    bool IsActive() const { return TimeUntilFinish() > 0; }

    int StartTime() const { return m_StartTime; }
    int Duration() const { return m_Duration; }

private:
    int m_StartTime;
    int m_Duration;
    Clock m_GetTime;
};

/// A discount on the shop's items that take part in sales.
class Sale : public TimedCampaign {
public:
    Sale(int startTime, int duration, int discount, Clock clock)
        : TimedCampaign(startTime, duration, std::move(clock)), m_Discount(discount) {}

    /// Percent.
    int Discount() const { return m_Discount; }

    /// The discounted price of an item that takes part in sales, while the sale is active; otherwise, and for
    /// no item, the price as it is.
    Price DiscountedPrice(const Price& priceBeforeDiscount, const Data::ISaleItem* item) const;

private:
    int m_Discount;
};

/// While it runs the bank offers the double variant of every gold pack.
class DoubleGoldEvent : public TimedCampaign {
public:
    using TimedCampaign::TimedCampaign;
};

/// (100 − discount) × 0.01 × amount in single precision, in that order and rounded at each step, then cut
/// toward zero: 20 percent off 15 is 11. The prices that players have always seen depend on it.
int DiscountedAmount(int amount, int discount);

}  // namespace quoffles::Sales
