#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quoffles {

/// The keys of one event are distinct, and "session_id" is the SDK's own.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

using AnalyticsValue = std::variant<std::monostate, bool, int, std::int64_t, double, std::string>;
using AnalyticsValues = std::vector<std::pair<std::string, AnalyticsValue>>;

/// An absent value is the empty text.
std::string ToText(const AnalyticsValue& value);

/// The events that the attribution partner knows under names of its own.
namespace CorvaneEvents {

enum class Event { LevelAchieved, TutorialCompletion, TutorialStep, SpentCredit };

// Both give the empty text for a value that is no Event.
std::string_view ToString(Event event);
std::string_view ToPartnerEvent(Event event);

}  // namespace CorvaneEvents

/// One order of one item, paid in the game's own currency.
struct ECommercePurchase {
    struct Amount {
        double value = 0;
        std::string unit;
    };

    std::string orderId;
    std::string productId;
    std::string productName;
    int quantity = 1;
    Amount price;          ///< In real money.
    Amount internalPrice;  ///< In the game's currency.
    EventParameters payload;
};

/// One purchase for real money.
struct RevenueInfo {
    std::string ProductId;
    std::string Currency;  ///< ISO 4217.
    double Price = 0;
    std::string Receipt;  ///< The store's text; may be empty.
};

}  // namespace quoffles
