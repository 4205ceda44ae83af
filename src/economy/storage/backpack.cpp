/*
 * Keeps the bag's contents in one storage and holds them within two limits, read from level
 * tables. Energy, experience, the goods of offers, the levels and the travel state share that
 * storage with the items, so IsItem decides by key what counts toward the capacity. The item count
 * is kept apart from the storage and has to change along with it.
 */
#include "economy/storage/backpack.h"

#include <algorithm>
#include <stdexcept>

#include "core/values/kinds.h"
#include "engine/base/log.h"
#include "engine/base/rounding.h"

namespace quoffles {

// A stored level below 1 counts as 1. The table is held by reference and must outlive the bag.
Backpack::Limit::Limit(const Data::BackpackPromotions& levels, const char* levelKey, const IStorage& storage)
    : table(levels), key(levelKey), level(std::max(1, storage.GetValue(levelKey))) {
    // When the table has no level from 1 up, the level is left as it is and Row throws below. The
    // replaced level is not written back here; only Upgrade stores one.
    if (!table.FindItem(level) && TopLevel() >= 1) {
        // A save from a version with more levels: the bag keeps the best that this one knows.
        Log::Error("bad {0}='{1}'", key, level);
        level = TopLevel();
    }
    max.Set(Row(level).capacity, Notification::Skip);
}

const Data::BackpackPromotionItem& Backpack::Limit::Row(int ofLevel) const {
    if (const Data::BackpackPromotionItem* row = table.FindItem(ofLevel)) return *row;
    throw std::out_of_range(fmt::format("The backpack has no level {} of {}", ofLevel, key));
}

int Backpack::Limit::TopLevel() const {
    int top = 0;
    for (const Data::BackpackPromotionItem& row : table.Items()) top = std::max(top, row.level);
    return top;
}

// At the top level Row throws, and the level, the storage and the limit stay as they were.
void Backpack::Limit::Upgrade(IStorage& storage) {
    const int next = level + 1;
    const int capacity = Row(next).capacity;  // Before anything changes.
    level = next;
    storage.SetValue(key, level);
    max.Set(capacity);
}

// The members are built in the order of their declaration: the storage must come first, since both
// limits, the energy and the first item count read from it.
Backpack::Backpack(std::string path, const Data::BackpackPromotions& itemsPromotions,
                   const Data::BackpackPromotions& energyPromotions)
    : m_Storage(std::move(path)),
      m_ItemsLimit(itemsPromotions, CAPACITY_LEVEL, m_Storage),
      m_EnergyLimit(energyPromotions, ENERGY_LEVEL, m_Storage),
      m_Energy(m_Storage, Kinds::kEnergy, 0),
      m_ItemsCount(GetItemsCount()) {}

bool Backpack::IsItem(std::string_view kind) {
    return std::ranges::find(kDataFields, kind) == kDataFields.end() && kind != Kinds::kEnergy &&
           kind != Kinds::kExp && !kind.starts_with(kOfferPrefix);
}

int Backpack::Experience() const {
    return m_Storage.GetValue(Kinds::kExp);
}

std::vector<NKind> Backpack::GetItems() const {
    std::vector<NKind> items = m_Storage.Items();
    std::erase_if(items, [](const NKind& item) { return !IsItem(item.kind); });
    return items;
}

int Backpack::GetItemsCount() const {
    int count = 0;
    for (const auto& [kind, amount] : m_Storage.GetSerializationData()) {
        if (IsItem(kind)) count = ClampToInt(std::int64_t{count} + amount);
    }
    return count;
}

std::vector<NKind> Backpack::GetOfferItems() const {
    std::vector<NKind> goods;
    for (const NKind& item : m_Storage.Items()) {
        // The prefix is cut off again, so "offer_wood" is given back as "wood".
        if (item.kind.starts_with(kOfferPrefix))
            goods.push_back({item.kind.substr(kOfferPrefix.size()), item.count});
    }
    return goods;
}

bool Backpack::IsEmpty() const {
    return m_Energy.Value() == 0 && m_ItemsCount.Value() == 0 && !HaveOfferItems();
}

bool Backpack::IsFull() const {
    return m_Energy.Value() == m_EnergyLimit.max.Value() && m_ItemsCount.Value() == m_ItemsLimit.max.Value();
}

int Backpack::AddResources(const NKind& amount) {
    if (amount.kind == Kinds::kExp) {
        m_Storage.AddValue(amount.kind, amount.count);
        return amount.count;
    }
    if (amount.kind == Kinds::kEnergy) {
        // With a limit of 50 and 45 held, an amount of 10 adds 5. The 64-bit difference cannot
        // overflow.
        const int added =
            std::min(ClampToInt(std::int64_t{m_EnergyLimit.max.Value()} - m_Energy.Value()), amount.count);
        m_Energy.Inc(added);
        return added;
    }
    const int old = m_ItemsCount.Value();
    const int added = std::min(ClampToInt(std::int64_t{m_ItemsLimit.max.Value()} - old), amount.count);
    if (added <= 0) return added;
    // The count is set silently, then the storage changes, then the count is announced. Listeners
    // of either one thus find both already up to date.
    m_ItemsCount.Set(old + added, Notification::Skip);
    m_Storage.AddValue(amount.kind, added);
    m_ItemsCount.Notify(old, m_ItemsCount.Value());
    return added;
}

void Backpack::AddOfferResources(std::span<const NKind> goods) {
    // The prefix keeps these goods apart from items of the same kind, so the item count needs no
    // change.
    for (const auto& [kind, count] : goods) m_Storage.AddValue(std::string(kOfferPrefix) + kind, count);
}

void Backpack::Clear() {
    // Items returns a copy, so the storage can be changed during the loop. Experience and the
    // goods of offers are zeroed too; only the data fields are spared.
    for (const NKind& item : m_Storage.Items()) {
        if (std::ranges::find(kDataFields, item.kind) == kDataFields.end()) m_Storage.SetValue(item.kind, 0);
    }
    m_Energy.Set(0);
    m_ItemsCount.Set(0);
}

}  // namespace quoffles
