/*
 * Checks the text and JSON forms, the arithmetic and the random draws of amounts, costs, prices,
 * progress and durations. Most forms go through ExpectForms, which takes accepted texts with their
 * values and then the texts that must be refused. The tests that draw at random run on the engine
 * fixture.
 */
#include <climits>
#include <cmath>
#include <set>

#include "core/values/duration.h"
#include "core/values/nkind_range.h"
#include "core/values/price.h"
#include "core/values/progress.h"
#include "core/values/weighted_choice.h"
#include "engine/data/json_form.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

/// Each text reads as its value, which then survives both the text form and the JSON form.
template <class T>
void ExpectForms(std::initializer_list<std::pair<std::string_view, T>> cases,
                 std::initializer_list<std::string_view> refused) {
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(T::Parse(text), value);
        EXPECT_EQ(T::Parse(value.ToString()), value);
        EXPECT_EQ(FromJson<T>(text, JsonMode::Strict), value);
        EXPECT_EQ(FromJsonText<T>(ToJsonText(value), JsonMode::Strict), value);
    }
    for (std::string_view text : refused) EXPECT_THROW(T::Parse(text), FormatError) << text;
}

TEST(AmountsTest, NKindForms) {
    // A number with a known capital letter stands for a fixed kind. Case matters: "5g" is no
    // amount of gold but a kind of that name, counted once, as is any name without a number.
    // 2147483648G is refused because it is one more than an int holds.
    ExpectForms<NKind>(
        {{"12G", {"Gold", 12}},
         {"+4C", {"Coins", 4}},
         {"30N", {"Energy", 30}},
         {"2F", {"Festival", 2}},
         {"-3E", {"Exp", -3}},
         {"9V", {"EventCoins", 9}},
         {" 5T ", {"TigerCoins", 5}},
         {"Gold", {"Gold", 1}},
         {"5g", {"5g", 1}},
         {"ra_coal 7", {"ra_coal", 7}},
         {"ra_coal  7", {"ra_coal", 7}}},
        {"", "  ", "G", "1.5G", "+-1G", "2147483648G", "ra_coal 7 8", "ra_coal x", "ra_coal 7G"});
}

TEST(AmountsTest, NKindInSaves) {
    EXPECT_EQ(ToJsonText(NKind{"ra_coal", 3}), R"({"kind":"ra_coal","count":3})");
    EXPECT_EQ(ToJsonText(NKind{}), R"({"kind":null,"count":0})");
    // A bare null in a list reads as the default amount, just like the written form with a null
    // kind.
    EXPECT_THAT(FromJsonText<std::vector<NKind>>(R"([{"kind":null,"count":0}, null])"),
                ElementsAre(NKind{}, NKind{}));
}

TEST(AmountsTest, RangeForms) {
    // One number after a space sets both bounds, but after a colon it is the upper one and the
    // lower is 1. A count of 0 gives 0 to 1. Reversed bounds are kept as written, and digits that
    // end a name stay part of it, as in fe_grown50:2.
    ExpectForms<NKindRange>({{"ra_coal", {"ra_coal", 1, 1}},
                             {"ra_coal 2:5", {"ra_coal", 2, 5}},
                             {" ra_coal 2 : 5 ", {"ra_coal", 2, 5}},
                             {"ra_coal 2 5", {"ra_coal", 2, 5}},
                             {"ra_coal:5", {"ra_coal", 1, 5}},
                             {"ra_coal 3", {"ra_coal", 3, 3}},
                             {"ra_coal 0", {"ra_coal", 0, 1}},
                             {"ra_coal 3:1", {"ra_coal", 3, 1}},
                             {"fe_grown50:2", {"fe_grown50", 1, 2}}},
                            {"", ":5", "ra_coal -1", "ra_coal 1 2 3", "ra-coal", "ra_coal 99999999999"});
    EXPECT_THAT(NKindRange::ParseArray("a 1:2; b"),
                ElementsAre(NKindRange{"a", 1, 2}, NKindRange{"b", 1, 1}));
}

TEST(AmountsTest, CostForms) {
    // A semicolon stands between amounts, so one at the end or two in a row leave an empty part,
    // which is refused.
    ExpectForms<Cost>({{"5C", Cost(NKind{"Coins", 5})},
                       {" ra_wood 3; 2G", Cost(std::vector<NKind>{{"ra_wood", 3}, {"Gold", 2}})}},
                      {"", "5C;", "5C;;2G"});
}

TEST(AmountsTest, PriceForms) {
    ExpectForms<Price>({{"10G", {"Gold", 10}}}, {"G"});
    // The number after the first colon is required; what follows a second colon is ignored, so
    // "+5:x" gives 5.
    ExpectForms<PackPrice>({{"12G:3", {"Gold", 12, 3}}, {"ra_wood 2 : +5:x", {"ra_wood", 2, 5}}},
                           {"12G", "12G:", "12G:x", ":3"});
    EXPECT_EQ(PackPrice::ParseArray("1C:1; 2G:2").size(), 2u);
}

TEST(AmountsTest, PricesAndCostsMultiplyAndPassAsSequences) {
    const auto listed = [](std::span<const NKind> amounts) { return Cost(amounts).ToString(); };
    const Cost cost = Cost::Parse("ra_wood 3; 2G");

    EXPECT_EQ(listed(cost * 2), "ra_wood 6; Gold 4");
    EXPECT_EQ(listed(Price("Gold", 10) * 3), "Gold 30");
    // Multiplying stops at the limits of int instead of wrapping: 10 * INT_MAX stays INT_MAX, and
    // 3 * INT_MIN below stays INT_MIN.
    EXPECT_EQ((Price("Gold", 10) * INT_MAX).Value(), INT_MAX);
    EXPECT_EQ((cost * INT_MIN)[0].count, INT_MIN);
    // A price holds a single amount: from a cost it takes the first, and from an empty cost the
    // default one.
    EXPECT_EQ(Price(cost), Price("ra_wood", 3));
    EXPECT_THAT(Price(Cost::Empty()).ToCost().items, ElementsAre(NKind{}));
    EXPECT_THROW(cost[-1], std::out_of_range);
    EXPECT_THROW(Cost::Empty()[0], std::out_of_range);
}

TEST(AmountsTest, ProgressIsAFraction) {
    EXPECT_EQ((Progress{1, 4}.Fraction()), 0.25f);
    EXPECT_FALSE(std::isfinite(Progress{}.Fraction()));
    EXPECT_FALSE((Progress{5, 4}.IsComplete()));
}

TEST(AmountsTest, Durations) {
    // The parts are added up, a plain number counts seconds and an empty part adds nothing:
    // "1M;-10" is 60 - 10 = 50. 30000D would be 2,592,000,000 s, more than an int holds, and is
    // refused.
    const std::pair<std::string_view, int> cases[] = {
        {"", 0}, {"90", 90}, {"2D", 172'800}, {"1H; 30M", 5'400}, {"1H;;15S", 3'615}, {"1M;-10", 50}};
    for (const auto& [text, seconds] : cases) EXPECT_EQ(Utils::ParseTime(text), seconds) << text;
    for (const char* text : {"1h", "H", "1H30M", "30000D"})
        EXPECT_THROW(Utils::ParseTime(text), FormatError) << text;
}

using ChanceTest = EngineTest;

TEST_F(ChanceTest, ARangeGivesEveryCountBetweenItsBounds) {
    const auto drawn = [](int min, int max) {
        std::set<int> counts;
        // Were the four counts of 2 to 5 equally likely, 200 draws would miss one with a chance of
        // about 4 * 0.75^200, or 4e-25.
        for (int i = 0; i < 200; ++i) counts.insert(NKindRange{"a", min, max}.ToNKind().count);
        return counts;
    };
    EXPECT_THAT(drawn(2, 5), ElementsAre(2, 3, 4, 5));
    // The upper bound can be drawn even here, where max + 1 would overflow an int.
    EXPECT_THAT(drawn(INT_MAX - 1, INT_MAX), ElementsAre(INT_MAX - 1, INT_MAX));
    // Reversed bounds draw from max + 1 up to, but not including, min: 5 and 1 give 2, 3, 4. For 2
    // and 1 nothing lies between, and the result is 2.
    EXPECT_THAT(drawn(5, 1), ElementsAre(2, 3, 4));
    EXPECT_THAT(drawn(2, 1), ElementsAre(2));
}

TEST_F(ChanceTest, AnIndexIsAsLikelyAsItsWeight) {
    std::array<int, 4> hits{};
    for (int i = 0; i < 4000; ++i) ++hits.at(Utils::RandomIndex(std::array{0, 1, 0, 3}));
    EXPECT_EQ(hits[0] + hits[2], 0);
    // Weight 1 of 4 in all should come up 4000 / 4 = 1000 times. The standard deviation is about
    // 27, so 100 leaves room for more than three of them.
    EXPECT_NEAR(hits[1], 1000, 100);

    // An empty list of weights has an answer, -1, while weights that add up to nothing are an
    // error.
    EXPECT_EQ(Utils::RandomIndex({}), -1);
    EXPECT_THAT([] { Utils::RandomIndex(std::array{0, 0}); },
                ThrowsMessage<std::runtime_error>("RandomIndex: Can't be here"));
}

}  // namespace
}  // namespace quoffles
