/*
 * Builds festival orders by weighted random draws from goods that the player's requirements allow.
 * CreateOrders sorts the delegate's goods into groups once, then has GenerateOrder fill each order
 * with distinct items until a limit of size, difficulty or attempts is met. CalculateOrderReward
 * prices the finished lines. The limits, weights and reward coefficient come from the delegate,
 * while the free functions at the end supply lists of goods and a drawn difficulty.
 */
#include "economy/orders/festival_orders_creator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "core/data/data_registry.h"
#include "core/values/requirement.h"
#include "core/values/weighted_choice.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

using Items = std::vector<const Data::IFestivalItem*>;
using Line = std::pair<const Data::IFestivalItem*, int>;

// Draws for one order, not lines. A repeated item uses one up, so the loop ends even when there
// are fewer distinct goods than the size allows.
constexpr int kAttempts = 10;

bool Contains(const std::vector<std::string>& kinds, std::string_view kind) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

// Draws a group by weight, then an item from it, then that item's count. In `weights`, `kind`
// names the group and `count` is its weight. If the drawn group is empty this throws, and since
// nothing here catches it, CreateOrders then returns no orders at all.
Line GenerateOrderItem(const FestivalOrdersCreator::GroupedItems& groups, std::span<const NKind> weights) {
    std::vector<int> counts;
    counts.reserve(weights.size());
    for (const NKind& weight : weights) counts.push_back(weight.count);
    const int index = Utils::RandomIndex(counts);
    if (index < 0) throw std::runtime_error("An order has no groups of goods to draw from");
    const Items& group = groups.GetGroupByName(weights[static_cast<std::size_t>(index)].kind);
    if (group.empty()) {
        throw std::runtime_error(fmt::format("The group {} of an order has no goods", weights[index].kind));
    }
    const Data::IFestivalItem* item = Service<Random>().Pick(group);
    return {item, Service<Random>().Range(item->festivalMinCount, item->festivalMaxCount)};
}

}  // namespace

int RoundHalfToEven(float value) {
    // In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

// The reference points into this object, so it is good only as long as the object lives. An
// unknown name throws, so the weights may use just these four names.
const Items& FestivalOrdersCreator::GroupedItems::GetGroupByName(std::string_view name) const {
    if (name == "basic") return BasicItems;
    if (name == "complex") return ComplexItems;
    if (name == "new") return NewItems;
    if (name == "event") return EventItems;
    throw std::invalid_argument("Invalid group name");
}

std::vector<Order> FestivalOrdersCreator::CreateOrders(int ordersCount, std::span<const std::string> labels,
                                                       const IFestivalOrdersCreatorDelegate& delegate) {
    if (labels.empty()) throw std::invalid_argument("Orders need at least one label");
    const GroupedItems groups = SplitItemsIntoGroups(delegate);
    std::vector<Order> orders;
    // A negative count would become a huge size in the cast; as 0 it gives an empty list, since
    // the loop does not run either.
    orders.reserve(static_cast<std::size_t>(std::max(ordersCount, 0)));
    for (int i = 0; i < ordersCount; ++i) {
        // Labels are dealt out in turn: five orders with three labels get labels 0, 1, 2, 0, 1.
        const std::string& label = labels[static_cast<std::size_t>(i) % labels.size()];
        // The delegate is asked again for each order, so its limits and weights may differ from
        // one order to the next.
        const int maxSize = delegate.MaxOrderSize();
        const int maxDifficulty = delegate.MaxOrderDifficulty();
        const std::vector<NKind> weights = delegate.GroupsProbabilities();
        orders.push_back(GenerateOrder(label, maxSize, maxDifficulty, weights, groups, delegate));
    }
    return orders;
}

FestivalOrdersCreator::GroupedItems FestivalOrdersCreator::SplitItemsIntoGroups(
    const IFestivalOrdersCreatorDelegate& delegate) {
    GroupedItems groups;
    groups.BasicItems.reserve(40);
    groups.ComplexItems.reserve(20);
    groups.NewItems.reserve(20);
    groups.EventItems.reserve(40);
    const std::vector<std::string> basic = delegate.BasicGoodsKinds();
    const std::vector<std::string> complex = delegate.ComplexGoodsKinds();
    const std::vector<std::string> event = delegate.EventGoodsKinds();
    for (const Data::IFestivalItem* item : delegate.FestivalItems()) {
        const auto consider = [&](const std::vector<std::string>& kinds, Items& group) {
            if (!Contains(kinds, item->kind)) return;
            // The two tests are independent: an item can enter its own group, the new goods, both
            // or neither. An empty result from TestRequirements is what lets it in.
            if (Requirement::TestRequirements(item->festivalRequirements).empty()) group.push_back(item);
            if (Requirement::TestRequirements(item->festivalNewItemsRequirements).empty())
                groups.NewItems.push_back(item);
        };
        consider(basic, groups.BasicItems);
        consider(complex, groups.ComplexItems);
        consider(event, groups.EventItems);
    }
    // Highest required level first, so the cut below keeps the latest goods: of levels 5, 12 and 9
    // with a list size of 2, those of 12 and 9 stay. The order among equal levels is not defined.
    std::ranges::sort(groups.NewItems, std::greater<>(), &Data::IFestivalItem::festivalRequiredUserLevel);
    const auto keep = static_cast<std::size_t>(std::max(delegate.NewGoodsListSize(), 0));
    if (groups.NewItems.size() > keep) groups.NewItems.resize(keep);
    return groups;
}

Order FestivalOrdersCreator::GenerateOrder(std::string label, int maxSize, int maxDifficulty,
                                           std::span<const NKind> weights, const GroupedItems& groups,
                                           const IFestivalOrdersCreatorDelegate& delegate) {
    std::vector<Line> lines;
    int difficulty = 0;
    // With a limit of 0 or less the order has no lines, and its reward still lists both
    // currencies, with 0 of each.
    if (maxDifficulty > 0 && maxSize > 0) {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const Line line = GenerateOrderItem(groups, weights);
            const bool known = std::ranges::any_of(
                lines, [&](const Line& other) { return other.first->kind == line.first->kind; });
            if (known) continue;
            lines.push_back(line);
            difficulty += line.second + line.first->festivalDifficulty;
            // The limits are tested after the line is added. An order that gets here therefore has
            // at least one line, and its last line may carry it past maxDifficulty.
            if (difficulty >= maxDifficulty || std::ssize(lines) >= maxSize) break;
        }
    }
    std::vector<NKind> reward = CalculateOrderReward(lines, delegate);
    return Order(std::move(label), std::span<const Line>(lines), std::move(reward));
}

std::vector<NKind> FestivalOrdersCreator::CalculateOrderReward(
    std::span<const Line> lines, const IFestivalOrdersCreatorDelegate& delegate) {
    int coins = 0;
    int points = 0;
    for (const auto& [item, count] : lines) {
        coins += item->FestivalCoinsReward() * count;
        points += item->festivalCurrencyCoinsReward * count;
    }
    // The points of all lines are summed first and rounded once: 7 points at a coefficient of 0.5
    // make 3.5, which gives 4. The coefficient does not touch the coins.
    const float currency = delegate.CoinsRewardCoefficient() * static_cast<float>(points);
    return {{"Coins", coins}, {delegate.Currency(), RoundHalfToEven(currency)}};
}

std::vector<const Data::IFestivalItem*> GoodsUpToLevel(std::span<const Data::IFestivalItem* const> goods,
                                                       int level) {
    std::vector<const Data::IFestivalItem*> reached;
    for (const Data::IFestivalItem* item : goods) {
        // An item of exactly `level` is included, and the goods keep their order.
        if (item->festivalRequiredUserLevel <= level) reached.push_back(item);
    }
    return reached;
}

int DrawOrderDifficulty(const Data::PromotionItem& row, float coefficient) {
    const int drawn = Service<Random>().Range(row.minDifficulty, row.maxDifficulty);
    // A draw of 7 with a coefficient of 1.5 makes 10.5, which rounds to 10. Used as an order's
    // maximum, a result of 0 would leave that order without lines.
    return RoundHalfToEven(static_cast<float>(drawn) * coefficient);
}

std::vector<const Data::IFestivalItem*> FestivalItems() {
    std::vector<const Data::IFestivalItem*> items;
    // The list holds addresses of the registry's rows and copies nothing, so the rows must stay in
    // place while the list or anything built from it is in use.
    for (const Data::FruitItem& fruit : DataRegistry::Fruits().Items()) items.push_back(&fruit);
    for (const Data::RareItem& rare : DataRegistry::RareItems().Items()) items.push_back(&rare);
    return items;
}

}  // namespace quoffles
