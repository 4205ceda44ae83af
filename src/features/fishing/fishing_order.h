#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/values/nkind.h"
#include "engine/data/json.h"

namespace quoffles {

class IStorage;
class Random;

namespace Data {
struct Fishes;
struct FishingOrderItem;
struct FishingOrders;
struct CrabTraps;
struct LureItem;
}  // namespace Data

namespace Fishing {

/// One cast with a lure or one crab trap: what may be caught, what is caught (decided when the order is
/// made, before any tapping), its weight, what it pays, and for a trap the goods that the player hands in.
/// Immutable.
class Order {
public:
    Order() = default;
    Order(std::string kind, std::vector<std::string> fishes, std::vector<NKind> items, std::string caught,
          float weight, std::vector<NKind> reward, std::optional<NKind> extra);

    /// The fish kind caught, or empty when the fish gets away.
    const std::string& Catch() const { return m_Catch; }
    /// In one decimal; 0 when it gets away.
    float Weight() const { return m_Weight; }
    const std::vector<NKind>& Reward() const { return m_Reward; }
    const std::optional<NKind>& ExtraReward() const { return m_ExtraReward; }
    /// The reward with the extra added to its first entry of the extra's kind, or appended.
    std::vector<NKind> TotalReward() const;
    /// The fish drawn for a cast, the order row's kind for a trap.
    const std::string& Kind() const { return m_Kind; }
    /// The crabs a trap may catch, in the row's order; empty for a cast.
    const std::vector<std::string>& PossibleFishes() const { return m_PossibleFishes; }
    /// What a trap takes: one crab trap first, then the goods.
    const std::vector<NKind>& Items() const { return m_Items; }

    /// Whether `storage` holds every item of the order; true when there are none.
    bool IsFulfilled(const IStorage& storage) const;

    /// {"caught", "weight", "reward", "extra" (left out when none), "TotalReward" (never read), "kind",
    /// "fishes", "items"}.
    Json ToJsonForm() const;
    static Order FromJsonForm(const Json& json, JsonMode mode);

private:
    std::string m_Kind;
    std::vector<std::string> m_PossibleFishes;
    std::vector<NKind> m_Items;
    std::string m_Catch;
    float m_Weight = 0;
    std::vector<NKind> m_Reward;
    std::optional<NKind> m_ExtraReward;
};

/// A weight in one decimal, ties to the even digit.
float RoundWeight(float weight);

/// Makes the order of a cast with a lure.
class FishOrderCreator {
public:
    FishOrderCreator(const Data::Fishes& fishes, Random& random) : m_Fishes(fishes), m_Random(random) {}

    /// `modifier` adds percentage points to the lure's chance to catch. Throws when the lure's fish cannot be
    /// drawn or are not in the table.
    Order CreateOrder(const Data::LureItem& lure, int modifier) const;

private:
    const Data::Fishes& m_Fishes;
    Random& m_Random;
};

/// Makes the orders that the crab building offers.
class CrabOrdersCreator {
public:
    /// The crab traps that started quests ask to be set, each drawn far more often.
    using WantedTraps = std::function<std::vector<std::string>()>;

    CrabOrdersCreator(const Data::FishingOrders& orders, const Data::Fishes& fishes,
                      const Data::CrabTraps& traps, Random& random, WantedTraps wanted = {})
        : m_Orders(orders), m_Fishes(fishes), m_Traps(traps), m_Random(random), m_Wanted(std::move(wanted)) {}

    /// The `force`d orders whatever their requirements, and `count` drawn among `available` (met
    /// requirements, a weight above 0, never twice): the drawn ones first, the last drawn at the top, the
    /// forced ones last.
    std::vector<Order> CreateOrders(int count, const std::vector<std::string>& force,
                                    const std::vector<std::string>& available) const;
    /// One order of a row. Throws std::invalid_argument when the row has no crabs.
    Order CreateOrder(const Data::FishingOrderItem& row) const;

    /// The weight of each trap that the draw counts a quest's wish with.
    static constexpr int kWantedTrapBonus = 200;

private:
    std::vector<NKind> CreateGoods(const Data::FishingOrderItem& row) const;
    NKind ChooseTrap() const;

    const Data::FishingOrders& m_Orders;
    const Data::Fishes& m_Fishes;
    const Data::CrabTraps& m_Traps;
    Random& m_Random;
    WantedTraps m_Wanted;
};

}  // namespace Fishing
}  // namespace quoffles
