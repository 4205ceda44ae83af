#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/values/nkind.h"
#include "engine/data/json_members.h"

namespace quoffles {

class IResourcesRegistry;

namespace Data {
struct GoodsItem;
}

/// A delivery order: a few goods, each with a count, for a reward. The festivals and the event station keep
/// their orders in their own save texts, as {"items": [...], "reward": [...], "isComplete": false,
/// "kind": "label"}; the kind is the order's label key and the name of its picture.
class Order {
public:
    /// The form of the JSON reader.
    Order() = default;
    Order(std::string kind, std::span<const std::pair<const Data::GoodsItem*, int>> lines,
          std::vector<NKind> reward);
    Order(std::string kind, std::vector<NKind> items, std::vector<NKind> reward)
        : m_Items(std::move(items)), m_Reward(std::move(reward)), m_Kind(std::move(kind)) {}

    const std::vector<NKind>& items() const { return m_Items; }
    const std::vector<NKind>& reward() const { return m_Reward; }
    const std::string& kind() const { return m_Kind; }

    /// Set by the order's owner once the goods have been taken; nothing clears it again.
    bool isComplete = false;

    /// A completed order always is; any other while the registry holds every line's count.
    bool IsFulfilled(const IResourcesRegistry& registry) const;

    void Members(JsonMembers& m);
    bool operator==(const Order&) const = default;

private:
    std::vector<NKind> m_Items;
    std::vector<NKind> m_Reward;
    std::string m_Kind;
};

}  // namespace quoffles
