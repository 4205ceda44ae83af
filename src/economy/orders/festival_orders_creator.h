#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/items/goods.h"
#include "core/data/progression/promotions.h"
#include "core/values/nkind.h"
#include "economy/orders/order.h"

namespace quoffles {

/// What a feature tells the orders creator about its orders. Each line of an order is drawn from one of
/// four groups of goods, "basic", "complex", "new" and "event", by the groups' weights.
class IFestivalOrdersCreatorDelegate {
public:
    virtual ~IFestivalOrdersCreatorDelegate() = default;

    virtual std::vector<std::string> BasicGoodsKinds() const = 0;
    virtual std::vector<std::string> ComplexGoodsKinds() const = 0;
    virtual std::vector<std::string> EventGoodsKinds() const = 0;
    /// The candidates, in the order in which they are considered.
    virtual std::vector<const Data::IFestivalItem*> FestivalItems() const = 0;
    /// The most lines of one order.
    virtual int MaxOrderSize() const = 0;
    /// The difficulty budget of one order; read once for each, and it may differ from order to order.
    virtual int MaxOrderDifficulty() const = 0;
    /// One entry a group: its name as the kind and its weight as the count.
    virtual std::vector<NKind> GroupsProbabilities() const = 0;
    /// The kind of the second reward.
    virtual std::string Currency() const = 0;
    virtual float CoinsRewardCoefficient() const = 0;
    /// The most goods that the "new" group keeps.
    virtual int NewGoodsListSize() const = 0;
};

/// The one generator of delivery orders, for the festivals and the event station alike. It keeps nothing
/// from one call to the next. Main thread only.
class FestivalOrdersCreator {
public:
    struct GroupedItems {
        std::vector<const Data::IFestivalItem*> BasicItems;
        std::vector<const Data::IFestivalItem*> ComplexItems;
        std::vector<const Data::IFestivalItem*> NewItems;
        std::vector<const Data::IFestivalItem*> EventItems;

        /// "basic", "complex", "new" or "event"; throws std::invalid_argument "Invalid group name" otherwise.
        const std::vector<const Data::IFestivalItem*>& GetGroupByName(std::string_view name) const;
    };

    /// `ordersCount` orders, labelled in turn from `labels`. Throws std::invalid_argument without labels,
    /// and std::runtime_error when a chosen group is empty or no group has weight; nothing is made then.
    static std::vector<Order> CreateOrders(int ordersCount, std::span<const std::string> labels,
                                           const IFestivalOrdersCreatorDelegate& delegate);

    /// The candidates sorted into the groups by the delegate's kinds and their requirements, the "new" group
    /// cut to the goods of the highest required levels.
    static GroupedItems SplitItemsIntoGroups(const IFestivalOrdersCreatorDelegate& delegate);
    /// Lines are drawn until the budget or the size is used up, in at most 10 draws; a kind that is there
    /// already spends a draw. The first draw always adds a line, while size and budget are above 0.
    static Order GenerateOrder(std::string label, int maxSize, int maxDifficulty,
                               std::span<const NKind> weights, const GroupedItems& groups,
                               const IFestivalOrdersCreatorDelegate& delegate);
    /// "Coins" for the goods' sell prices, then the delegate's currency, both even when 0.
    static std::vector<NKind> CalculateOrderReward(
        std::span<const std::pair<const Data::IFestivalItem*, int>> lines,
        const IFestivalOrdersCreatorDelegate& delegate);
};

/// Every fruit and every rare item that can be asked for, fruits first, in the order of their tables.
std::vector<const Data::IFestivalItem*> FestivalItems();

/// The goods whose required level `level` has reached, in order.
std::vector<const Data::IFestivalItem*> GoodsUpToLevel(std::span<const Data::IFestivalItem* const> goods,
                                                       int level);

/// A difficulty budget drawn from the row's range, its maximum left out, times `coefficient`.
int DrawOrderDifficulty(const Data::PromotionItem& row, float coefficient);

/// `value` rounded to the nearest whole number, halves to the even one, as the orders' rewards and
/// difficulties are.
int RoundHalfToEven(float value);

}  // namespace quoffles
