#pragma once

#include <array>
#include <span>

#include "core/data/progression/backpack_promotions.h"
#include "core/properties/persistent_int_property.h"
#include "economy/storage/storage.h"
#include "engine/scene/singleton.h"

namespace quoffles {

/// The bag that holds what the player earns in other valleys, until the return home. It has a storage of
/// its own and two limits, for items and for energy, each with its own upgrade levels. The levels must stay
/// within their tables: a level without a row has no limit, and asking for it throws std::out_of_range.
class Backpack final : public Singleton<Backpack> {
public:
    static constexpr char CAPACITY_LEVEL[] = "CAPACITY_LEVEL";
    static constexpr char ENERGY_LEVEL[] = "ENERGY_LEVEL";
    // What the travel offers keep in the bag's storage. These are no items either, and outlast Clear.
    static constexpr char BOARDS_VISITED[] = "BOARDS_VISITED";
    static constexpr char OFFER_DISCOUNTS_USED[] = "OFFER_DISCOUNTS_USED";
    static constexpr char FIRST_OFFER_POS[] = "FIRST_OFFER_POS";
    static constexpr char SECOND_OFFER_POS[] = "SECOND_OFFER_POS";
    static constexpr char THIRD_OFFER_POS[] = "THIRD_OFFER_POS";
    /// The keys that are never items.
    static constexpr std::array<std::string_view, 7> kDataFields = {
        CAPACITY_LEVEL,  ENERGY_LEVEL,     BOARDS_VISITED, OFFER_DISCOUNTS_USED,
        FIRST_OFFER_POS, SECOND_OFFER_POS, THIRD_OFFER_POS};
    static constexpr std::string_view kOfferPrefix = "offer_";

    Backpack(std::string path, const Data::BackpackPromotions& itemsPromotions,
             const Data::BackpackPromotions& energyPromotions);

    // ---- Contents

    int Experience() const;
    ObservableProperty<int>& Energy() { return m_Energy; }
    ObservableProperty<int>& ItemsCount() { return m_ItemsCount; }
    /// All but energy, experience and the goods of offers.
    std::vector<NKind> GetItems() const;
    int GetItemsCount() const;
    std::vector<NKind> GetOfferItems() const;
    bool HaveOfferItems() const { return !GetOfferItems().empty(); }
    /// Experience does not count.
    bool IsEmpty() const;
    /// Both with energy and with items.
    bool IsFull() const;

    /// Adds as much as fits, and gives that. Experience always fits.
    int AddResources(const NKind& amount);
    /// The goods of a trader's offer take no room.
    void AddOfferResources(std::span<const NKind> goods);
    /// Empties the bag. The levels and the state of the travel offers stay.
    void Clear();

    // ---- Limits. Asking for a level that its table lacks throws std::out_of_range.

    ObservableProperty<int>& MaxCapacity() { return m_ItemsLimit.max; }
    int CapacityLevel() const { return m_ItemsLimit.level; }
    int MaxCapacityForLevel(int level) const { return m_ItemsLimit.Row(level).capacity; }
    bool CanUpgradeCapacityLevel() const { return m_ItemsLimit.CanUpgrade(); }
    const Cost& UpgradeCapacityCost() const { return m_ItemsLimit.Row(CapacityLevel() + 1).price; }
    /// Paying is the caller's business.
    void UpgradeCapacityLevel() { m_ItemsLimit.Upgrade(m_Storage); }

    ObservableProperty<int>& MaxEnergy() { return m_EnergyLimit.max; }
    int EnergyLevel() const { return m_EnergyLimit.level; }
    int MaxEnergyForLevel(int level) const { return m_EnergyLimit.Row(level).capacity; }
    bool CanUpgradeEnergyLevel() const { return m_EnergyLimit.CanUpgrade(); }
    const Cost& UpgradeEnergyCost() const { return m_EnergyLimit.Row(EnergyLevel() + 1).price; }
    void UpgradeEnergyLevel() { m_EnergyLimit.Upgrade(m_Storage); }

    // ---- Saving

    IStorage& GetStorage() { return m_Storage; }
    const Storage::SerializationData& GetSerializationData() const {
        return m_Storage.GetSerializationData();
    }
    /// Whether a kind counts toward the capacity.
    static bool IsItem(std::string_view kind);

private:
    struct Limit {
        Limit(const Data::BackpackPromotions& levels, const char* levelKey, const IStorage& storage);

        const Data::BackpackPromotionItem& Row(int ofLevel) const;
        int TopLevel() const;
        bool CanUpgrade() const { return level < TopLevel(); }
        void Upgrade(IStorage& storage);

        const Data::BackpackPromotions& table;
        const char* key;
        int level;
        ObservableProperty<int> max;
    };

    Storage m_Storage;
    Limit m_ItemsLimit;
    Limit m_EnergyLimit;
    PersistentIntProperty m_Energy;
    ObservableProperty<int> m_ItemsCount;
};

}  // namespace quoffles
