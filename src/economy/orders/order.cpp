/*
 * Builds a delivery order from goods and their counts, tests it against a registry of resources,
 * and names its fields for JSON.
 */
#include "economy/orders/order.h"

#include "core/data/items/goods.h"
#include "economy/storage/storage.h"

namespace quoffles {

Order::Order(std::string kind, std::span<const std::pair<const Data::GoodsItem*, int>> lines,
             std::vector<NKind> reward)
    : m_Reward(std::move(reward)), m_Kind(std::move(kind)) {
    m_Items.reserve(lines.size());
    for (const auto& [item, count] : lines) m_Items.push_back({item->kind, count});
}

bool Order::IsFulfilled(const IResourcesRegistry& registry) const {
    if (isComplete) return true;
    // Each line is compared on its own, and an order without lines counts as fulfilled.
    for (const NKind& line : m_Items) {
        if (registry.GetResourceAmount(line.kind) < line.count) return false;
    }
    return true;
}

void Order::Members(JsonMembers& m) {
    m("items", m_Items);
    m("reward", m_Reward);
    m("isComplete", isComplete);
    m("kind", m_Kind);
}

}  // namespace quoffles
