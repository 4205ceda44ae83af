/*
 * Checks the arithmetic and the text handling behind store prices: Decimal parses and rounds exact
 * numbers, and IAPUtils cleans a store's text, works out the price before a discount and splits a
 * price into number and currency. Most cases sit in tables, with the input text added to the
 * failure message so that a broken row can be found.
 */
#include <gtest/gtest.h>

#include "economy/purchases/iap_utils.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

class PriceTextsTest : public EngineTest {};

// A comma is skipped as a group separator wherever it stands, which is why "4,99" reads as 499.
// Outer blanks and accounting parentheses are accepted, a blank inside the number is not. Trailing
// zeros survive, so "4.00" prints as it came.
TEST(DecimalTest, ReadsInvariantTextAndKeepsItsPlaces) {
    const struct {
        std::string_view text;
        std::optional<std::string> read;
    } cases[] = {
        {"0.99", "0.99"},  {"4.00", "4.00"},   {"1,005", "1005"},   {" -12 ", "-12"},
        {"(3.5)", "-3.5"}, {"1e2", "100"},     {"2.5E-1", "0.25"},  {"1 000", std::nullopt},
        {"4,99", "499"},   {"", std::nullopt}, {".", std::nullopt}, {"1.2.3", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Decimal> read = Decimal::Parse(c.text);
        // Stops at a mismatch, so that below a value that was read always has an expected text to
        // compare with.
        ASSERT_EQ(read.has_value(), c.read.has_value()) << c.text;
        if (read) EXPECT_EQ(read->ToString(), *c.read) << c.text;
    }
}

// A Decimal is built from its digits and its number of places: (1415, 3) is 1.415. Halves go to
// the even neighbour, so 1.415 and 1.425 both give 1.42.
TEST(DecimalTest, RoundsHalvesToEvenAndTruncatesTowardZero) {
    EXPECT_EQ(Decimal(1415, 3).Round(2).ToString(), "1.42");
    EXPECT_EQ(Decimal(1425, 3).Round(2).ToString(), "1.42");
    EXPECT_EQ(Decimal(1435, 3).Round(2).ToString(), "1.44");
    EXPECT_EQ(Decimal(-1435, 3).Round(2).ToString(), "-1.44");
    // Rounding does not pad: a 4 without places stays "4".
    EXPECT_EQ(Decimal(4, 0).Round(2).ToString(), "4");
    EXPECT_EQ(Decimal(42714, 2).Truncate().ToString(), "427");
    EXPECT_EQ(Decimal(-42714, 2).Truncate().ToString(), "-427");
    // Equality goes by value, so 4.00 equals 4 even though the two print differently.
    EXPECT_EQ(Decimal(400, 2), Decimal(4));
    EXPECT_FALSE(Decimal(400, 2).HasFraction());
    EXPECT_EQ(Decimal::FromDouble(0.99).ToString(), "0.99");
    // A float is taken at seven significant digits: 1.4142857... becomes 1.414286.
    EXPECT_EQ(Decimal::FromFloat(0.99f / 0.7f).ToString(), "1.414286");
}

// A fraction is dropped when it is all zeros, so $4.50 keeps its last digit, and the three digits
// after the comma in 1,005 are no fraction. The expected rouble sign is the Cyrillic letter; a
// Latin P looks the same here but would fail.
TEST_F(PriceTextsTest, StorePriceTextsLoseNeedlessZerosAndTakeTheCyrillicEr) {
    const struct {
        std::string_view store;
        std::string_view shown;
    } cases[] = {
        {"299,00 ₽", "299 Р"}, {"$4.00", "$4"},   {"$4.50", "$4.50"}, {"12.00+", "12.00+"},
        {"1,005", "1,005"},    {"4,00 €", "4 €"}, {"$0.99", "$0.99"}, {"US$100.00", "US$100"},
    };
    for (const auto& c : cases) EXPECT_EQ(IAPUtils::CleanPriceText(c.store), c.shown) << c.store;
}

// The old price is the new one divided by what the discount leaves: 0.99 / 0.70 = 1.414..., shown
// as 1.41, and 299 / 0.70 = 427.14..., shown as 427 because the new price is whole. The result is
// written with a point even where the text had a comma, and a text without digits stays as it is.
TEST_F(PriceTextsTest, TheOldPriceIsWrittenWhereverTheNewOneStood) {
    const struct {
        int discount;
        std::string_view text;
        Decimal number;
        std::string_view oldText;
        Decimal oldNumber;
    } cases[] = {
        {50, "$4", Decimal(4), "$8", Decimal(8)},
        {30, "$0.99", Decimal(99, 2), "$1.41", Decimal(141, 2)},
        {30, "299 Р", Decimal(299), "427 Р", Decimal(427)},
        {25, "0.99", Decimal(99, 2), "1.32", Decimal(132, 2)},
        // The store's number is not written as it is in the text: its digits are replaced all the same.
        {50, "$4", Decimal(400, 2), "$8", Decimal(8)},
        {50, "4,99 €", Decimal(499, 2), "9.98 €", Decimal(998, 2)},
        {50, "free", Decimal(0), "free", Decimal(0)},
    };
    for (const auto& c : cases) {
        const PriceText old = IAPUtils::CalcOldPrice(c.discount, c.text, c.number);
        EXPECT_EQ(old.text, c.oldText) << c.text;
        EXPECT_EQ(old.number, c.oldNumber) << c.text;
    }
}

// The currency may stand on either side, with or without a blank. The number text keeps its comma,
// as in 1,299, while the number itself is 1299.
TEST_F(PriceTextsTest, APriceSplitsIntoItsNumberAndItsCurrency) {
    const struct {
        std::string_view text;
        std::string number;
        std::string_view numberText;
        std::string_view currency;
    } cases[] = {
        {"$0.99", "0.99", "0.99", "$"},
        {"Руб 400", "400", "400", "Руб"},
        {"14.99 €", "14.99", "14.99", "€"},
        {"$ 200", "200", "200", "$"},
        {"1,299 Р", "1299", "1,299", "Р"},
        // What does not read as a number is 0, and is reported.
        {"1 000 Р", "0", "1 000", "Р"},
        {"$", "0", "", "$"},
    };
    for (const auto& c : cases) {
        const NumAndCurrency split = IAPUtils::GetNumAndCurrency(c.text);
        EXPECT_EQ(split.number.ToString(), c.number) << c.text;
        EXPECT_EQ(split.numberText, c.numberText) << c.text;
        EXPECT_EQ(split.currency, c.currency) << c.text;
    }
}

// The chosen case stays in force between calls and wins over the store's price until it is cleared
// with nullopt. Leaving it set would change what later calls return.
TEST_F(PriceTextsTest, ATestCaseStandsInForTheStoreAndAnUnknownOneIsFree) {
    const PriceText fallback{"$0", Decimal{}};
    EXPECT_EQ(IAPUtils::GetLocalizedPrice("gold_pack_1", {"$0.99", Decimal(99, 2)}).text, "$0.99");
    IAPUtils::SetTestPriceCase(3);
    EXPECT_EQ(IAPUtils::GetLocalizedPrice("gold_pack_1", fallback), (PriceText{"300 Руб", Decimal(300)}));
    IAPUtils::SetTestPriceCase(9);
    // Nine is not among the eight cases, so the result is the zero price, even though a real store
    // price was passed in.
    EXPECT_EQ(IAPUtils::GetLocalizedPrice("gold_pack_1", {"$0.99", Decimal(99, 2)}), fallback);
    IAPUtils::SetTestPriceCase(std::nullopt);
    EXPECT_EQ(IAPUtils::GetLocalizedPrice("gold_pack_1", {"$0.99", Decimal(99, 2)}).text, "$0.99");
    EXPECT_EQ(IAPUtils::TestPriceCasesDict().size(), 8u);
}

}  // namespace
}  // namespace quoffles
