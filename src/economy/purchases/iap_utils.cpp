/*
 * Turns store prices into the text and number that dialogs show. GetLocalizedPrice picks the
 * source in a fixed order: the forced test case, the store's metadata, then the caller's fallback.
 * CalcOldPrice works a discount backwards and puts the result into the existing price text, so the
 * currency keeps its place. It shares the search for the first and last digit with
 * GetNumAndCurrency, which takes a price text apart.
 */
#include "economy/purchases/iap_utils.h"

#include <regex>

#include <fmt/core.h>

#include "economy/purchases/iap_manager.h"
#include "engine/base/log.h"
#include "engine/runtime/service.h"

namespace quoffles::IAPUtils {
namespace {

constexpr std::string_view kRoubleSign = "\u20BD";
constexpr std::string_view kCyrillicEr = "\u0420";

/// The admin's choice, for the rest of the run.
struct ForcedPriceCase {
    std::optional<int> value;
};

// Returns a reference, so the setter writes the same value that the price lookup reads.
std::optional<int>& TestCase() {
    return Service<ForcedPriceCase>().value;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty search text would match at every position, and the loop below would not end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string Trim(std::string_view text) {
    const auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return std::string(text);
}

/// The first and the last digit, or none.
std::optional<std::pair<std::size_t, std::size_t>> DigitSpan(std::string_view s) {
    const auto first = std::ranges::find_if(s, IsDigit);
    if (first == s.end()) return std::nullopt;
    // This search cannot fail once a first digit is found. The reverse position is turned into a
    // forward index: in "$0.99" the span is 1 to 4, both ends included.
    const auto last = std::find_if(s.rbegin(), s.rend(), IsDigit);
    return std::pair{static_cast<std::size_t>(first - s.begin()),
                     static_cast<std::size_t>(s.rend() - last - 1)};
}

}  // namespace

std::string StoreProductId(std::string_view customStoreId, std::string_view productId) {
    if (!customStoreId.empty()) return std::string(customStoreId);
    return fmt::format("game.halvorn.quillby.{0}", productId);
}

std::string CleanPriceText(std::string_view storeText) {
    // The zeros must be followed by the end or by a character that is neither a digit nor a plus.
    // That character is captured and put back as "$2": "12.00 €" becomes "12 €", while the ",00"
    // in "1,000" stays because a digit follows.
    static const std::regex needlessZeros(R"((\.|\,)00([^\d+]|$))");
    const std::string cut = std::regex_replace(std::string(storeText), needlessZeros, "$2");
    return ReplaceAll(cut, kRoubleSign, kCyrillicEr);
}

PriceText GetLocalizedPrice(std::string_view productId, const PriceText& fallback) {
    // Tested before the store is asked, so a forced case hides even a real price.
    if (const std::optional<int> testCase = TestCase()) {
        Log::Warning("will be used {0}='{1}' for {2}", "m_TestPriceCase", *testCase, productId);
        for (const auto& [number, price] : TestPriceCasesDict()) {
            if (number != *testCase) continue;
            Log::Warning("return res='({0}, {1})', {2}='{3}' for {4}", price.text, price.number.ToString(),
                         "m_TestPriceCase", *testCase, productId);
            return price;
        }
        Log::Error("failed get test data, {0}='{1}' for {2}", "m_TestPriceCase", *testCase, productId);
        return {"$0", Decimal{}};
    }
    const std::optional<StoreProductData> metadata = IAPManager::GetProductMetadata(productId);
    // An empty price string counts as no price; the fallback then supplies text and number
    // together, so the two still match.
    if (metadata && !metadata->localizedPriceString.empty()) {
        return {CleanPriceText(metadata->localizedPriceString),
                Decimal::FromDouble(metadata->localizedPrice)};
    }
    return fallback;
}

PriceText CalcOldPrice(int discountPercentage, std::string_view newPriceStr, const Decimal& newPriceNum) {
    // In single precision and in this order, as the prices players have seen were made.
    const float factor = static_cast<float>(discountPercentage) / -100.0f + 1.0f;
    // Dividing undoes the discount: 30 percent gives the factor 0.7, and 299 / 0.7 is about
    // 427.14.
    const float old = newPriceNum.ToFloat() / factor;
    Decimal oldNum = Decimal::FromFloat(old).Round(2);
    // A whole new price gets a whole old one, so 427.14 becomes 427, while 0.99 at 25 percent
    // keeps its places as 1.32.
    if (!newPriceNum.HasFraction()) oldNum = oldNum.Truncate();

    const std::string newText = newPriceNum.ToString();
    const std::string oldText = oldNum.ToString();
    std::string text(newPriceStr);
    // The number is looked for as ToString writes it. "4,99 €" with 4.99 has no match, so at 25
    // percent its digit span is replaced and the text reads "6.65 €", with a point. A text without
    // digits stays as it is.
    if (text.find(newText) != std::string::npos) {
        text = ReplaceAll(std::move(text), newText, oldText);
    } else if (const auto digits = DigitSpan(text)) {
        // The store's number is written otherwise ("4,99 €", or 4.00 shown as "$4"): the digits go.
        text.replace(digits->first, digits->second - digits->first + 1, oldText);
    }
    return {std::move(text), oldNum};
}

NumAndCurrency GetNumAndCurrency(std::string_view s) {
    const auto digits = DigitSpan(s);
    if (!digits) return {Decimal{}, "", Trim(s)};
    NumAndCurrency result;
    result.numberText = std::string(s.substr(digits->first, digits->second - digits->first + 1));
    // If parsing fails, the number keeps its default 0, but the number text and the currency are
    // still filled in.
    if (const std::optional<Decimal> number = Decimal::Parse(result.numberText)) {
        result.number = *number;
    } else {
        Log::Error("failed parse decimal, s='{0}', numStr='{1}'", s, result.numberText);
    }
    // What stands on either side of the number is left: "300 Руб" gives " Руб", trimmed to "Руб".
    result.currency = Trim(ReplaceAll(std::string(s), result.numberText, ""));
    return result;
}

void SetTestPriceCase(std::optional<int> value) {
    const auto text = [](std::optional<int> v) { return v ? std::to_string(*v) : std::string("null"); };
    // Logged before the assignment, as the old value is gone afterwards.
    Log::Warning("SetTestPriceCase from '{0}' to '{1}'", text(TestCase()), text(value));
    TestCase() = value;
}

std::optional<int> TestPriceCase() {
    return TestCase();
}

const std::vector<std::pair<int, PriceText>>& TestPriceCasesDict() {
    static const std::vector<std::pair<int, PriceText>> cases{
        {1, {"$100", Decimal(100)}},      {2, {"$ 200", Decimal(200)}},
        {3, {"300 Руб", Decimal(300)}},   {4, {"Руб 400", Decimal(400)}},
        {5, {"$0.99", Decimal(99, 2)}},   {6, {"0.99 Руб", Decimal(99, 2)}},
        {7, {"5000 Руб", Decimal(5000)}}, {8, {"14.99 €", Decimal(1499, 2)}},
    };
    return cases;
}

}  // namespace quoffles::IAPUtils
