#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/data/items/goods.h"
#include "core/data/progression/promotions.h"
#include "core/values/nkind.h"
#include "engine/data/json_members.h"
#include "features/tailor/tailor_tables.h"

namespace quoffles {

class IStorage;

namespace TailorCompetitions {

/// An order of the tailor: goods to hand in for experience and yarn.
class TailorOrder {
public:
    TailorOrder() = default;
    TailorOrder(std::string kind, std::vector<NKind> items, std::vector<NKind> reward)
        : kind(std::move(kind)), m_Items(std::move(items)), m_Reward(std::move(reward)) {}

    const std::vector<NKind>& items() const { return m_Items; }
    /// Experience, then the competition's currency.
    const std::vector<NKind>& reward() const { return m_Reward; }
    /// The count of that kind in the reward, 0 without it.
    int RewardOf(std::string_view rewardKind) const;

    /// The storage holds at least the count of every item.
    bool IsFulfilled(const IStorage& storage) const;

    /// One of the competition's `ordersLabels`; it chooses the order's picture and title.
    std::string kind;

    void Members(JsonMembers& m);
    bool operator==(const TailorOrder&) const = default;

private:
    std::vector<NKind> m_Items;
    std::vector<NKind> m_Reward;
};

/// Draws orders for a player level from the goods of the competition's lists.
class TailorCompetitionOrderCreator {
public:
    explicit TailorCompetitionOrderCreator(const Data::TailorCompetitionInfo& info)
        : m_CompetitionInfo(&info) {}

    /// `count` new orders, their kinds taken in turn from the shuffled labels. Throws std::runtime_error when
    /// a drawn group has no good left for an order.
    std::vector<TailorOrder> CreateOrders(const Data::PromotionItem& promotion,
                                          std::span<const Data::GoodsItem* const> candidates,
                                          int count) const;

    /// The goods that the player's level and progress allow, as "basic", "complex" and "new".
    struct Groups {
        std::vector<const Data::GoodsItem*> basic;
        std::vector<const Data::GoodsItem*> complex;
        std::vector<const Data::GoodsItem*> fresh;

        const std::vector<const Data::GoodsItem*>* Find(std::string_view name) const;
    };
    Groups GroupItems(std::span<const Data::GoodsItem* const> candidates,
                      const Data::PromotionItem& promotion) const;

    /// Experience by the units of each good, within its most; yarn by the goods; each at least 1.
    std::vector<NKind> CalculateOrderReward(
        std::span<const std::pair<const Data::GoodsItem*, int>> picked) const;

private:
    TailorOrder GenerateOrder(std::string label, const Data::PromotionItem& promotion,
                              const Groups& groups) const;
    std::pair<const Data::GoodsItem*, int> GenerateOrderItem(const Groups& groups,
                                                             std::span<const NKind> groupProbabilities,
                                                             const std::vector<std::string>& excluded) const;

    const Data::TailorCompetitionInfo* m_CompetitionInfo;
};

}  // namespace TailorCompetitions
}  // namespace quoffles
