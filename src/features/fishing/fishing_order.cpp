/*
 * Decides the whole outcome of a cast or a crab trap as its order is made, and turns orders into
 * JSON and back. A cast draws a fish by weight, then rolls for whether it is caught. A trap order
 * gathers its goods first, then draws the crab and its weight, and the trap among the goods picks
 * the extra reward. The creators hold the tables and the random source by reference, so these must
 * outlive them.
 */
#include "features/fishing/fishing_order.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include <fmt/core.h>

#include "core/data/board/buildings.h"
#include "core/data/items/fishing.h"
#include "core/data/items/supplies.h"
#include "core/storage/istorage.h"
#include "core/values/kinds.h"
#include "core/values/weighted_choice.h"
#include "engine/data/json_form.h"
#include "engine/data/json_members.h"
#include "engine/data/random.h"

namespace quoffles::Fishing {
namespace {

/// The saved form, written in this order.
struct OrderForm {
    // ToJsonForm fills these by position and several share a type, so a reordered field would
    // still compile and save its value under another name.
    std::string caught;
    float weight = 0;
    std::vector<NKind> reward;
    std::optional<NKind> extra;
    std::vector<NKind> total;
    std::string kind;
    std::vector<std::string> fishes;
    std::vector<NKind> items;

    void Members(JsonMembers& m) {
        m("caught", caught);
        m("weight", weight);
        m("reward", reward);
        m.OmitIfNull("extra", extra);
        // Written for whoever reads the save; it follows from the others, so reading drops it.
        m("TotalReward", total);
        m("kind", kind);
        m("fishes", fishes);
        m("items", items);
    }
};

/// Weighted by the counts of `chances`.
const NKind& DrawWeighted(const std::vector<NKind>& chances) {
    std::vector<int> weights;
    weights.reserve(chances.size());
    for (const NKind& chance : chances) weights.push_back(chance.count);
    // With counts 3 and 1 the first entry comes about three times out of four. The result refers
    // into `chances`, which must outlive it.
    const int index = Utils::RandomIndex(weights);
    if (index < 0) throw std::invalid_argument("fishes");
    return chances[static_cast<std::size_t>(index)];
}

const Data::FishItem& FindFish(const Data::Fishes& fishes, std::string_view kind) {
    const Data::FishItem* fish = fishes.FindItem(kind);
    if (!fish) throw std::invalid_argument(fmt::format("No fish '{}' in the fishes table", kind));
    return *fish;
}

float DrawWeight(Random& random, const Data::FishItem& fish) {
    return RoundWeight(random.Range(fish.minWeight, fish.maxWeight));
}

}  // namespace

Order::Order(std::string kind, std::vector<std::string> fishes, std::vector<NKind> items, std::string caught,
             float weight, std::vector<NKind> reward, std::optional<NKind> extra)
    : m_Kind(std::move(kind)),
      m_PossibleFishes(std::move(fishes)),
      m_Items(std::move(items)),
      m_Catch(std::move(caught)),
      m_Weight(weight),
      m_Reward(std::move(reward)),
      m_ExtraReward(std::move(extra)) {}

std::vector<NKind> Order::TotalReward() const {
    if (!m_ExtraReward) return m_Reward;
    // Works on a copy, so the stored reward stays without the extra. A reward of 5 and an extra of
    // 3 of the same kind give one entry of 8.
    std::vector<NKind> total = m_Reward;
    const auto same = std::ranges::find(total, m_ExtraReward->kind, &NKind::kind);
    if (same != total.end()) {
        same->count += m_ExtraReward->count;
    } else {
        total.push_back(*m_ExtraReward);
    }
    return total;
}

bool Order::IsFulfilled(const IStorage& storage) const {
    // Each item is compared with the storage on its own, so two entries of one kind would not be
    // added up; CreateGoods keeps kinds from repeating.
    return std::ranges::all_of(m_Items,
                               [&](const NKind& item) { return storage.GetValue(item.kind) >= item.count; });
}

Json Order::ToJsonForm() const {
    OrderForm form{m_Catch,       m_Weight, m_Reward,         m_ExtraReward,
                   TotalReward(), m_Kind,   m_PossibleFishes, m_Items};
    return ToJson(form);
}

Order Order::FromJsonForm(const Json& json, JsonMode mode) {
    auto form = FromJson<OrderForm>(json, mode);
    return {std::move(form.kind), std::move(form.fishes), std::move(form.items), std::move(form.caught),
            form.weight,          std::move(form.reward), std::move(form.extra)};
}

float RoundWeight(float weight) {
    // Through the decimal digits: 1.25f lies a hair below 1.25, and a tie must still go to the even digit.
    const double tenths = std::round(static_cast<double>(weight) * 1000.0) / 100.0;
    // Ties go to the even digit in the default rounding mode. 0.35f, stored slightly below 0.35,
    // becomes 350, then 3.5 tenths, then 4, so 0.4; 0.45f becomes 4.5 tenths, then 4, so 0.4 too.
    return static_cast<float>(std::nearbyint(tenths) / 10.0);
}

// ---- Casts

Order FishOrderCreator::CreateOrder(const Data::LureItem& lure, int modifier) const {
    // The fish is drawn before the roll, so an order whose fish escapes still names it as its
    // kind, while the catch and the reward stay empty.
    const Data::FishItem& fish = FindFish(m_Fishes, DrawWeighted(lure.fishProbability).kind);
    const int chance = m_Random.Range(0, 100);
    // With a catch probability of 60 and a modifier of 10, a draw of 69 catches and a draw of 70
    // escapes.
    if (chance >= modifier + lure.catchProbability) return {fish.kind, {}, {}, "", 0, {}, std::nullopt};
    return {fish.kind, {}, {}, fish.kind, DrawWeight(m_Random, fish), fish.reward, std::nullopt};
}

// ---- Crab traps

std::vector<Order> CrabOrdersCreator::CreateOrders(int count, const std::vector<std::string>& force,
                                                   const std::vector<std::string>& available) const {
    std::vector<Order> result;
    // A copy from which every chosen or excluded kind is dropped, which keeps the draw from
    // offering a kind twice. Duplicates in `available` go together, as std::erase removes all
    // equal entries.
    std::vector<std::string> open(available.begin(), available.end());
    const auto drop = [&open](std::string_view kind) { std::erase(open, kind); };
    // Forced rows need no probability above 0 either. A kind listed twice in `force` is made
    // twice.
    for (const std::string& kind : force) {
        const Data::FishingOrderItem* row = m_Orders.FindItem(kind);
        if (!row) throw std::invalid_argument(fmt::format("No crab order '{}'", kind));
        result.push_back(CreateOrder(*row));
        drop(kind);
    }
    for (const Data::FishingOrderItem& row : m_Orders.Items()) {
        if (row.probability == 0 || !row.requirements.AreMet()) drop(row.kind);
    }
    // Rows and weights are rebuilt for each draw, so that the index fits the rows still open. When
    // nothing more can be drawn, the list simply ends up shorter than asked.
    for (int drawn = 0; drawn < count; ++drawn) {
        std::vector<const Data::FishingOrderItem*> rows;
        std::vector<int> weights;
        for (const Data::FishingOrderItem& row : m_Orders.Items()) {
            if (std::ranges::count(open, row.kind) == 0) continue;
            rows.push_back(&row);
            weights.push_back(row.probability);
        }
        const int index = Utils::RandomIndex(weights);
        if (index < 0) break;
        const Data::FishingOrderItem& row = *rows[static_cast<std::size_t>(index)];
        result.push_back(CreateOrder(row));
        drop(row.kind);
    }
    // With A and B forced and then C and D drawn, A, B, C, D becomes D, C, B, A.
    std::ranges::reverse(result);
    return result;
}

Order CrabOrdersCreator::CreateOrder(const Data::FishingOrderItem& row) const {
    if (row.fishProbability.empty()) throw std::invalid_argument("fishes");
    std::vector<NKind> goods = CreateGoods(row);
    std::vector<std::string> fishes;
    fishes.reserve(row.fishProbability.size());
    for (const NKind& chance : row.fishProbability) fishes.push_back(chance.kind);
    // A single crab is taken without a draw, so its count does not matter.
    const NKind& drawn =
        row.fishProbability.size() == 1 ? row.fishProbability.front() : DrawWeighted(row.fishProbability);
    const Data::FishItem& crab = FindFish(m_Fishes, drawn.kind);
    const float weight = DrawWeight(m_Random, crab);
    std::optional<NKind> extra;
    const auto trap =
        std::ranges::find_if(goods, [](const NKind& item) { return Kinds::IsCrabTrap(item.kind); });
    if (trap != goods.end()) {
        // A trap that is not in the table, has another level, or meets an empty reward kind in the
        // row leaves the order without an extra.
        if (const Data::CrabTrapItem* trapRow = m_Traps.FindItem(trap->kind)) {
            const NKind& reward = trapRow->extraLevel == 2   ? row.extraReward2
                                  : trapRow->extraLevel == 1 ? row.extraReward1
                                                             : NKind{};
            if (!reward.kind.empty()) extra = reward;
        }
    }
    return {row.kind, std::move(fishes), std::move(goods), crab.kind, weight, crab.reward, std::move(extra)};
}

std::vector<NKind> CrabOrdersCreator::CreateGoods(const Data::FishingOrderItem& row) const {
    std::vector<NKind> goods;
    goods.reserve(4);
    goods.push_back(ChooseTrap());
    const auto part = [&](const std::vector<NKindRange>& candidates, int minSize, int maxSize) {
        std::vector<std::size_t> order(candidates.size());
        std::iota(order.begin(), order.end(), 0);
        m_Random.Shuffle(order);
        // The number of candidates is fixed by the row; a kind that is there already is passed over.
        const std::size_t taken =
            std::min(order.size(), static_cast<std::size_t>(std::abs(maxSize - minSize) + 1));
        for (std::size_t i = 0; i < taken; ++i) {
            const NKindRange& candidate = candidates[order[i]];
            // A kind passed over still uses up one of the `taken` picks, so the order can come out
            // with fewer goods. When both parts pick the same kind, the easy one stays, as it runs
            // first.
            if (std::ranges::count(goods, candidate.kind, &NKind::kind) > 0) continue;
            goods.push_back(candidate.ToNKind());
        }
    };
    part(row.easyGoodsList, row.easyPartMinSize, row.easyPartMaxSize);
    part(row.hardGoodsList, row.hardPartMinSize, row.hardPartMaxSize);
    return goods;
}

NKind CrabOrdersCreator::ChooseTrap() const {
    const std::vector<std::string> wanted = m_Wanted ? m_Wanted() : std::vector<std::string>{};
    std::vector<const Data::CrabTrapItem*> rows;
    std::vector<int> weights;
    for (const Data::CrabTrapItem& row : m_Traps.Items()) {
        if (!row.requirements.AreMet()) continue;
        rows.push_back(&row);
        // A wanted trap with probability 10 weighs 210. Several quests that want the same trap add
        // the bonus once, and a trap with probability 0 can still come up while it is wanted.
        weights.push_back(row.probability +
                          (std::ranges::count(wanted, row.kind) > 0 ? kWantedTrapBonus : 0));
    }
    const int index = Utils::RandomIndex(weights);
    if (index < 0) throw std::invalid_argument("No crab trap can be drawn");
    return {rows[static_cast<std::size_t>(index)]->kind, 1};
}

}  // namespace quoffles::Fishing
