#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/purchases/decimal.h"

namespace quoffles {

/// A price as it is shown, with its number.
struct PriceText {
    std::string text;
    Decimal number;

    bool operator==(const PriceText&) const = default;
};

/// The parts of a price text.
struct NumAndCurrency {
    Decimal number;
    /// From the first digit to the last, as written.
    std::string numberText;
    std::string currency;
};

/// The texts of store prices, for every dialog that sells a store product. An admin may force one of eight
/// test prices in place of the store's.
namespace IAPUtils {

/// The id under which a mobile store knows a product of the game's tables: the row's own id for that store
/// when it has one, else the game's prefix "game.halvorn.quillby." and the product's id.
std::string StoreProductId(std::string_view customStoreId, std::string_view productId);

/// The store's text of a price with a needless ".00" or ",00" cut ("$4.00" is "$4", "12.00+" stays) and
/// "₽" written "Р".
std::string CleanPriceText(std::string_view storeText);

/// The price of a product as the store gives it, else `fallback` ("$0" and 0 in the offer dialogs). While a
/// test case is set, that case's price, or "$0" and 0 for a case that is none.
PriceText GetLocalizedPrice(std::string_view productId, const PriceText& fallback);

/// The crossed-out price from before a discount of `discountPercentage` percent: 30 off "299 Р" (299) is
/// "427 Р" (427); 25 off 0.99 is 1.32.
PriceText CalcOldPrice(int discountPercentage, std::string_view newPriceStr, const Decimal& newPriceNum);

/// Splits "$0.99" into 0.99, "0.99" and "$". A number text that does not parse is logged and reads 0. A text
/// without any digit has the number 0, no number text, and is all currency.
NumAndCurrency GetNumAndCurrency(std::string_view s);

/// Null for the store's prices; else a case of TestPriceCasesDict. Lasts until the application ends.
void SetTestPriceCase(std::optional<int> value);
std::optional<int> TestPriceCase();
/// The eight test prices by case, for the admin's list.
const std::vector<std::pair<int, PriceText>>& TestPriceCasesDict();

}  // namespace IAPUtils

}  // namespace quoffles
