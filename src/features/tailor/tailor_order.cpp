/*
 * Generates tailor orders and answers questions about a finished one. CreateOrders sorts the
 * candidate goods into basic, complex and new groups once per batch, then builds each order by
 * drawing goods until their summed difficulty reaches a random target. The reward is computed from
 * the goods drawn. Amounts and odds come from the promotion level and the competition info, and
 * all draws share the Random service. Impossible input, such as no labels or an exhausted group,
 * ends in an exception that abandons the whole batch.
 */
#include "features/tailor/tailor_order.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/storage/istorage.h"
#include "core/values/kinds.h"
#include "core/values/weighted_choice.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"

namespace quoffles::TailorCompetitions {
namespace {

// These names must match the kinds in the promotion's group probabilities; Groups::Find knows no
// others.
constexpr std::string_view kBasic = "basic";
constexpr std::string_view kComplex = "complex";
constexpr std::string_view kNew = "new";

int RoundHalfToEven(double value) {
    // Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<int>(std::nearbyint(value));
}

bool Contains(const std::vector<std::string>& list, std::string_view kind) {
    return std::ranges::find(list, kind) != list.end();
}

/// From `min` up to but not including `max`; `min` when they are equal.
int RandomRange(int min, int max) {
    return max <= min ? min : Service<Random>().Range(min, max);
}

}  // namespace

int TailorOrder::RewardOf(std::string_view rewardKind) const {
    const auto found = std::ranges::find(m_Reward, rewardKind, &NKind::kind);
    // A reward the order does not have counts as 0, so callers need no separate test.
    return found == m_Reward.end() ? 0 : found->count;
}

bool TailorOrder::IsFulfilled(const IStorage& storage) const {
    // Each entry is compared alone with the storage, which suffices because GenerateOrder never
    // picks a kind twice.
    return std::ranges::all_of(m_Items,
                               [&](const NKind& item) { return storage.GetValue(item.kind) >= item.count; });
}

void TailorOrder::Members(JsonMembers& m) {
    // These strings are the JSON keys of an order, so renaming one changes the format.
    m("items", m_Items);
    m("reward", m_Reward);
    m("kind", kind);
}

const std::vector<const Data::GoodsItem*>* TailorCompetitionOrderCreator::Groups::Find(
    std::string_view name) const {
    if (name == kBasic) return &basic;
    if (name == kComplex) return &complex;
    if (name == kNew) return &fresh;
    // An unknown name yields null, which GenerateOrderItem treats like a group with nothing to
    // offer. Pointers returned above refer into this Groups and live no longer than it does.
    return nullptr;
}

std::vector<TailorOrder> TailorCompetitionOrderCreator::CreateOrders(
    const Data::PromotionItem& promotion, std::span<const Data::GoodsItem* const> candidates,
    int count) const {
    const Groups groups = GroupItems(candidates, promotion);
    // The labels of one batch follow a fresh shuffle, so that the board shows different garments.
    std::vector<std::string> labels = m_CompetitionInfo->ordersLabels;
    // Also protects the modulo below from dividing by zero.
    if (labels.empty()) throw std::runtime_error("The tailor competition has no order labels");
    Service<Random>().Shuffle(labels);
    std::vector<TailorOrder> orders;
    // A negative count would become a huge size when cast; it is clamped here and the loop then
    // makes no orders.
    orders.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        orders.push_back(
            GenerateOrder(labels[static_cast<std::size_t>(i) % labels.size()], promotion, groups));
    }
    return orders;
}

TailorCompetitionOrderCreator::Groups TailorCompetitionOrderCreator::GroupItems(
    std::span<const Data::GoodsItem* const> candidates, const Data::PromotionItem& promotion) const {
    const Data::TailorCompetitionInfo& info = *m_CompetitionInfo;
    Groups groups;
    for (const Data::GoodsItem* item : candidates) {
        // Goods above the promotion's level are left out of all three groups.
        if (item->festivalRequiredUserLevel > promotion.level) continue;
        const bool basic = Contains(info.baseGoodsList, item->kind);
        const bool complex = Contains(info.complexGoodsList, item->kind);
        if (item->festivalRequirements.AreMet()) {
            if (basic) groups.basic.push_back(item);
            if (complex) groups.complex.push_back(item);
        }
        // Tested apart from the ordinary requirements, so an item may be new without being in the
        // other groups, or stand in several at once.
        if ((basic || complex) && item->festivalNewItemsRequirements.AreMet()) groups.fresh.push_back(item);
    }
    // Highest level first, equals in their order; by insertion, as a stable sort allocates.
    auto& fresh = groups.fresh;
    // Levels 5, 9, 9, 7 become 9, 9, 7, 5. The strict comparison is what keeps the two nines in
    // their order.
    for (std::size_t i = 1; i < fresh.size(); ++i) {
        for (std::size_t j = i;
             j > 0 && fresh[j - 1]->festivalRequiredUserLevel < fresh[j]->festivalRequiredUserLevel; --j) {
            std::swap(fresh[j - 1], fresh[j]);
        }
    }
    // Cutting after the sort keeps the highest levels. A negative limit means no limit, and the
    // size test prevents resize from growing the list with null pointers.
    if (info.newGoodsListSize >= 0 && groups.fresh.size() > static_cast<std::size_t>(info.newGoodsListSize)) {
        groups.fresh.resize(static_cast<std::size_t>(info.newGoodsListSize));
    }
    return groups;
}

TailorOrder TailorCompetitionOrderCreator::GenerateOrder(std::string label,
                                                         const Data::PromotionItem& promotion,
                                                         const Groups& groups) const {
    // The upper difficulty is excluded unless it equals the lower one.
    const int difficulty = RandomRange(promotion.tailorMinDifficulty, promotion.tailorMaxDifficulty);
    const int target = RoundHalfToEven(static_cast<double>(m_CompetitionInfo->difficultyKoef) * difficulty);
    std::vector<std::pair<const Data::GoodsItem*, int>> picked;
    std::vector<std::string> excluded;
    int sum = 0;
    // Stops at the target or at maxOrderSize goods, whichever comes first, and the last item may
    // overshoot. For a target of 10, a count of 4 with difficulty 3 makes 7; adding 2 with
    // difficulty 2 makes 11 and ends the loop.
    while (sum < target && static_cast<int>(picked.size()) < promotion.maxOrderSize) {
        const auto [item, count] =
            GenerateOrderItem(groups, promotion.tailorCompetitionGroupProbabilities, excluded);
        // Later draws skip this kind, so an order lists each kind once.
        excluded.push_back(item->kind);
        picked.emplace_back(item, count);
        sum += count + item->festivalDifficulty;
    }
    std::vector<NKind> items;
    items.reserve(picked.size());
    for (const auto& [item, count] : picked) items.push_back({item->kind, count});
    return {std::move(label), std::move(items), CalculateOrderReward(picked)};
}

std::pair<const Data::GoodsItem*, int> TailorCompetitionOrderCreator::GenerateOrderItem(
    const Groups& groups, std::span<const NKind> groupProbabilities,
    const std::vector<std::string>& excluded) const {
    std::vector<int> weights;
    for (const NKind& group : groupProbabilities) weights.push_back(group.count);
    // The group is drawn first, by weight, and the item afterwards with no weights. A negative
    // index means no group could be drawn.
    const int index = Utils::RandomIndex(weights);
    const std::vector<const Data::GoodsItem*>* group =
        index < 0 ? nullptr : groups.Find(groupProbabilities[static_cast<std::size_t>(index)].kind);
    std::vector<const Data::GoodsItem*> candidates;
    if (group) {
        for (const Data::GoodsItem* item : *group) {
            if (!Contains(excluded, item->kind)) candidates.push_back(item);
        }
    }
    // Another group is not tried when the drawn one is used up, so the configured groups must hold
    // enough goods for the largest order.
    if (candidates.empty()) throw std::runtime_error("exclude list is full, no items left!");
    const Data::GoodsItem* item =
        candidates[static_cast<std::size_t>(RandomRange(0, static_cast<int>(candidates.size())))];
    // The maximum is excluded: limits of 2 and 5 give 2, 3 or 4, while equal limits give that
    // number.
    return {item, RandomRange(item->festivalMinCount, item->festivalMaxCount)};
}

std::vector<NKind> TailorCompetitionOrderCreator::CalculateOrderReward(
    std::span<const std::pair<const Data::GoodsItem*, int>> picked) const {
    int exp = 0;
    int coins = 0;
    for (const auto& [item, count] : picked) {
        // Rounded down and capped for each item before adding: a price of 1.5 for 3 pieces is 4.5,
        // so 4, or 3 if the item's maximum is 3.
        exp += std::min(static_cast<int>(std::floor(item->tailorExpPrice * static_cast<float>(count))),
                        item->tailorMaxExpPrice);
        // Added once per item, whatever its count.
        coins += item->festivalCurrencyCoinsReward;
    }
    const int yarn = RoundHalfToEven(static_cast<double>(m_CompetitionInfo->coinsRewardKoef) * coins);
    // Both rewards are at least 1, so rounding down to nothing cannot leave an order unpaid.
    return {{Kinds::kExp, std::max(1, exp)}, {m_CompetitionInfo->currency, std::max(1, yarn)}};
}

}  // namespace quoffles::TailorCompetitions
