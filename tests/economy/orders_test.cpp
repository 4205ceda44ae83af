/*
 * Tests how festival orders are put together and how a finished order behaves.
 * FestivalOrdersCreator takes everything it needs from a delegate: the goods, their groups, the
 * weights of the groups and the limits. Most tests use a fake delegate and change one answer at a
 * time, while the last one checks the real delegate, which answers from the promotions table and
 * the player's level. Lines are drawn at random, so the checks on created orders hold for any
 * draw.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "core/data/items/goods.h"
#include "economy/orders/festival_orders_creator.h"
#include "economy/orders/festival_orders_delegate.h"
#include "economy/storage/storage.h"
#include "engine/data/json_form.h"
#include "tests/support/engine_test.h"
#include "tests/support/tables.h"

namespace quoffles {
namespace {

/// A delegate whose every answer a test sets.
struct FakeDelegate final : IFestivalOrdersCreatorDelegate {
    // Lists of kinds only. A kind yields goods only if `items` holds an item of that kind, so both
    // have to be set together.
    std::vector<std::string> basic, complex, event;
    // Not owned: the items have to outlive each call that uses the delegate.
    std::vector<const Data::IFestivalItem*> items;
    int maxSize = 5;
    // High enough to leave the size as the limit that matters, until a test lowers it.
    int maxDifficulty = 1000;
    std::vector<NKind> weights{{"basic", 1}};
    float coefficient = 1;
    int newSize = 10;

    std::vector<std::string> BasicGoodsKinds() const override { return basic; }
    std::vector<std::string> ComplexGoodsKinds() const override { return complex; }
    std::vector<std::string> EventGoodsKinds() const override { return event; }
    std::vector<const Data::IFestivalItem*> FestivalItems() const override { return items; }
    int MaxOrderSize() const override { return maxSize; }
    int MaxOrderDifficulty() const override { return maxDifficulty; }
    std::vector<NKind> GroupsProbabilities() const override { return weights; }
    std::string Currency() const override { return "ScaryCoins"; }
    float CoinsRewardCoefficient() const override { return coefficient; }
    int NewGoodsListSize() const override { return newSize; }
};

Data::FruitItem Goods(std::string kind, int min, int max, int level = 0, int sellPrice = 1, int points = 0) {
    Data::FruitItem item;
    item.kind = std::move(kind);
    item.festivalMinCount = min;
    item.festivalMaxCount = max;
    item.festivalRequiredUserLevel = level;
    // The price is built as text and parsed, so 5 becomes "5C".
    item.sellPrice = Price::Parse(std::to_string(sellPrice) + "C");
    item.festivalCurrencyCoinsReward = points;
    return item;
}

struct Registry final : IResourcesRegistry {
    // The transparent comparison lets find take a string_view without building a string for it.
    std::map<std::string, int, std::less<>> counts;
    int GetResourceAmount(std::string_view kind) const override {
        const auto found = counts.find(kind);
        // A kind that was never set counts as 0, so an empty registry is an empty storage.
        return found == counts.end() ? 0 : found->second;
    }
};

class OrdersTest : public EngineTest {
protected:
    // The ranges cover three cases: a real choice for "fr_a", equal bounds for "fr_b" and bounds
    // one apart for "fr_c". The delegate points to these members, which live as long as the
    // fixture.
    Data::FruitItem a = Goods("fr_a", 1, 4), b = Goods("fr_b", 2, 2), c = Goods("fr_c", 2, 3);
    FakeDelegate delegate;

    OrdersTest() {
        delegate.basic = {"fr_a", "fr_b", "fr_c"};
        delegate.items = {&a, &b, &c};
    }
};

TEST_F(OrdersTest, LinesComeFromTheWeightedGroupWithoutRepeatsAndCountsBelowTheMaximum) {
    const std::vector<std::string> labels{"o1", "o2", "o3", "o4", "o5", "o6", "o7"};
    const std::vector<Order> orders = FestivalOrdersCreator::CreateOrders(9, labels, delegate);
    ASSERT_EQ(orders.size(), 9u);
    // Nine orders reuse the first two of seven labels.
    EXPECT_EQ(orders[7].kind(), "o1");
    EXPECT_EQ(orders[8].kind(), "o2");
    for (const Order& order : orders) {
        std::set<std::string> kinds;
        for (const NKind& line : order.items()) {
            EXPECT_TRUE(kinds.insert(line.kind).second) << "twice: " << line.kind;
            // The maximum itself is never drawn: bounds of 1 and 4 give 1, 2 or 3.
            if (line.kind == "fr_a") EXPECT_TRUE(line.count >= 1 && line.count <= 3) << line.count;
            // A minimum equal to the maximum, and one just below it, both give the minimum.
            if (line.kind != "fr_a") EXPECT_EQ(line.count, 2);
        }
        EXPECT_FALSE(order.items().empty());
        EXPECT_FALSE(order.isComplete);
    }
}

TEST_F(OrdersTest, SizeAndBudgetBoundAnOrder) {
    const std::vector<std::string> labels{"o"};
    // One candidate: the nine draws after the first all find it there already.
    delegate.items = {&a};
    EXPECT_EQ(FestivalOrdersCreator::CreateOrders(1, labels, delegate)[0].items().size(), 1u);

    delegate.items = {&a, &b, &c};
    delegate.maxSize = 2;
    // Only an upper bound, because a draw that finds its goods already in the order adds no line.
    EXPECT_LE(FestivalOrdersCreator::CreateOrders(1, labels, delegate)[0].items().size(), 2u);

    // No room for lines, and then no budget for them. Both give an empty order and not an error,
    // and its reward still has both currencies, each with 0.
    for (const auto& [size, difficulty] : {std::pair{0, 100}, {5, 0}}) {
        delegate.maxSize = size;
        delegate.maxDifficulty = difficulty;
        const Order order = FestivalOrdersCreator::CreateOrders(1, labels, delegate)[0];
        EXPECT_TRUE(order.items().empty());
        EXPECT_EQ(order.reward(), (std::vector<NKind>{{"Coins", 0}, {"ScaryCoins", 0}}));
    }
}

TEST_F(OrdersTest, TheRewardPaysSellPricesAndTheCurrencyRoundedHalfToEven) {
    const Data::FruitItem x = Goods("fr_x", 1, 2, 0, 5, 3), y = Goods("fr_y", 1, 2, 0, 2, 1);
    const std::vector<std::pair<const Data::IFestivalItem*, int>> lines{{&x, 3}, {&y, 4}};
    delegate.coefficient = 0.5f;
    // 5 x 3 + 2 x 4 coins, and 0.5 x (3 x 3 + 1 x 4) = 6.5 points, which is 6.
    EXPECT_EQ(FestivalOrdersCreator::CalculateOrderReward(lines, delegate),
              (std::vector<NKind>{{"Coins", 23}, {"ScaryCoins", 6}}));
    // Together with the 6 above this pins the rule: 6.5 goes down and 7.5 goes up, each to the
    // even neighbour.
    EXPECT_EQ(RoundHalfToEven(7.5f), 8);
}

TEST_F(OrdersTest, TheNewGroupKeepsTheGoodsOfTheHighestLevels) {
    const Data::FruitItem l1 = Goods("fr_1", 1, 2, 1), l5 = Goods("fr_5", 1, 2, 5),
                          l3 = Goods("fr_3", 1, 2, 3);
    delegate.basic = {"fr_1", "fr_5"};
    delegate.complex = {"fr_3"};
    delegate.items = {&l1, &l5, &l3};
    // Room for two out of levels 1, 5 and 3, so level 1 is left out and the others come highest
    // first. Goods in the new group stay in their own group as well.
    delegate.newSize = 2;
    const auto groups = FestivalOrdersCreator::SplitItemsIntoGroups(delegate);
    EXPECT_EQ(groups.BasicItems, (std::vector<const Data::IFestivalItem*>{&l1, &l5}));
    EXPECT_EQ(groups.ComplexItems, (std::vector<const Data::IFestivalItem*>{&l3}));
    EXPECT_EQ(groups.NewItems, (std::vector<const Data::IFestivalItem*>{&l5, &l3}));
    EXPECT_TRUE(groups.EventItems.empty());
    EXPECT_THROW(groups.GetGroupByName("old"), std::invalid_argument);
}

TEST_F(OrdersTest, BadGroupsAndLabelsFailTheCall) {
    const std::vector<std::string> labels{"o"};
    EXPECT_THROW(FestivalOrdersCreator::CreateOrders(1, {}, delegate), std::invalid_argument);
    // The group is known but has no goods, which is a runtime_error; the same goes for weights
    // that add up to 0 below.
    delegate.weights = {{"event", 1}};
    EXPECT_THROW(FestivalOrdersCreator::CreateOrders(1, labels, delegate), std::runtime_error);
    delegate.weights = {{"basic", 0}};
    EXPECT_THROW(FestivalOrdersCreator::CreateOrders(1, labels, delegate), std::runtime_error);
    // A name that is no group at all is a bad argument, and has an exception type of its own.
    delegate.weights = {{"stale", 1}};
    EXPECT_THROW(FestivalOrdersCreator::CreateOrders(1, labels, delegate), std::invalid_argument);
}

TEST_F(OrdersTest, AnOrderIsFulfilledByTheRegistryOrOnceCompleteAndKeepsItsJson) {
    Order order("o_cake", std::vector<NKind>{{"fr_a", 2}, {"fr_b", 0}}, {{"Coins", 5}, {"ScaryCoins", 1}});
    Registry registry;
    EXPECT_FALSE(order.IsFulfilled(registry));
    registry.counts["fr_a"] = 2;
    // A line of 0 holds with none in storage.
    EXPECT_TRUE(order.IsFulfilled(registry));
    // One short of the 2 needed, so only the complete flag can make the order count as fulfilled.
    registry.counts["fr_a"] = 1;
    order.isComplete = true;
    EXPECT_TRUE(order.IsFulfilled(registry));

    const Json json = ToJson(order);
    // The expected text is parsed and dumped again, so its line breaks and spaces play no part in
    // the comparison.
    EXPECT_EQ(json.Dump(),
              Json::Parse(R"({"items": [{"kind": "fr_a", "count": 2}, {"kind": "fr_b", "count": 0}],
        "reward": [{"kind": "Coins", "count": 5}, {"kind": "ScaryCoins", "count": 1}], "isComplete": true,
        "kind": "o_cake"})")
                  .Dump());
    EXPECT_EQ(FromJson<Order>(json), order);
}

TEST_F(OrdersTest, AFestivalAsksByThePlayersLevelAndItsOwnKind) {
    // Both rows put maxDifficulty one above minDifficulty, and the results below start from the
    // lower value, 4 and then 10.
    const auto& promotions = UseTable<Data::Promotions>(R"([
        {"level": 1, "experience": 0, "maxOrderSize": 2, "minDifficulty": 4, "maxDifficulty": 5,
         "cookingFestivalGroupProbabilities": ["basic 1"], "craftingFestivalGroupProbabilities": ["complex 1"]},
        {"level": 2, "experience": 10, "maxOrderSize": 3, "minDifficulty": 10, "maxDifficulty": 11}])");
    Data::FestivalInfo cooking;
    cooking.kind = "bl_cooking_festival";
    cooking.difficultyCoeff = 1.25f;
    int level = 1;
    const Data::FruitItem high = Goods("fr_high", 1, 2, 2);
    // The level is captured by reference and asked for again on each call, so changing the
    // variable is enough to move the player up.
    FestivalOrdersCreatorDelegate festival(cooking, promotions, {&a, &high}, [&level] { return level; });
    // "fr_high" needs level 2 and is held back at level 1; it joins once the level is raised
    // below.
    EXPECT_EQ(festival.FestivalItems(), (std::vector<const Data::IFestivalItem*>{&a}));
    EXPECT_EQ(festival.MaxOrderSize(), 2);
    // 4 x 1.25 = 5.
    EXPECT_EQ(festival.MaxOrderDifficulty(), 5);
    // The kind of the festival picks the column: cooking reads "basic 1" and not the "complex 1"
    // for crafting.
    EXPECT_EQ(festival.GroupsProbabilities(), (std::vector<NKind>{{"basic", 1}}));
    level = 2;
    EXPECT_EQ(festival.FestivalItems().size(), 2u);
    // 10 x 1.25 = 12.5, which is 12.
    EXPECT_EQ(festival.MaxOrderDifficulty(), 12);
    level = 3;
    // The table has no row for level 3, and the call throws instead of falling back to the last
    // row.
    EXPECT_THROW(festival.MaxOrderSize(), std::runtime_error);

    Data::FestivalInfo other = cooking;
    other.kind = "bl_fair";
    level = 1;
    // Constructing the delegate for an unknown kind is accepted; the exception comes only when the
    // probabilities are asked for.
    EXPECT_THROW(FestivalOrdersCreatorDelegate(other, promotions, {}, [] { return 1; }).GroupsProbabilities(),
                 std::invalid_argument);
}

}  // namespace
}  // namespace quoffles
