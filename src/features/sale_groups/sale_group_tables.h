#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/registry/data_table.h"
#include "core/values/nkind.h"

namespace quoffles::Data {

/// One kind of sale group: how long an offered group stays open and what the player must buy of it.
struct SaleGroupInfo : DataItem {
    enum class WhatBuyToCompleteType { Unset = 0, Any = 1, All = 2 };

    std::string groupKind;
    /// Seconds the group stays open once offered.
    int duration = 0;
    WhatBuyToCompleteType whatBuyToComplete = WhatBuyToCompleteType::Unset;

    /// "any" and "all"; any other text is logged with `debugStr` and reads Unset.
    static WhatBuyToCompleteType ParseWhatBuyToComplete(std::string_view s, std::string_view debugStr);
    std::string ToString() const;

    void Members(JsonMembers& m);
};

/// content/tables/sale_groups.json.
struct SaleGroups : BaseDataTable<SaleGroupInfo> {
    static constexpr std::string_view kName = "sale_groups";

    /// The first row of that kind, or null.
    const SaleGroupInfo* FindItem(std::string_view groupKind) const;
};

/// One variant of a sale group, also called its slot: a store product with a discount and what it gives.
struct SaleGroupVariantInfo : DataItem {
    /// An item of this kind is infinite energy, and its count is seconds.
    static constexpr std::string_view EnergyInfiniteKind = "Energy_Infinite";
    static constexpr std::string_view BadSeedbedKind = "sb_seedbed";
    static constexpr std::string_view GoodSeedbedKind = "sb_seedbed_extra";

    /// The group kind and the variant number that the product id is made of.
    struct Key {
        std::string groupKind;
        int variantId = 0;

        /// Cut at the last "_v": "slgr_cool_pack_1_v3" is "slgr_cool_pack_1" and 3. Throws FormatError
        /// without a "_v" followed by a decimal number.
        static Key Parse(std::string_view productId);
        bool operator==(const Key&) const = default;
    };

    /// The group kind, "_v" and the variant number.
    std::string iapProductId;
    /// The stores' own ids, when they differ from the catalogue's.
    std::string customIapGooglePlayId;
    std::string customIapAppleAppStoreId;
    /// Shown on the offer, in percent.
    int discountPercentage = 0;
    /// What the variant gives, in the order shown. Infinite energy may be written with a duration,
    /// "Energy_Infinite 2H".
    std::vector<NKind> items;

    const Key& CurKey() const;
    const std::string& groupKind() const { return CurKey().groupKind; }
    int variantId() const { return CurKey().variantId; }

    /// The custom id, or the catalogue id under the game's prefix.
    std::string iapGooglePlayId() const;
    std::string iapAppleAppStoreId() const;

    /// Begins with "Energy_Infinite ", the blank included.
    static bool IsEnergyInfiniteStr(std::string_view s);
    /// "Energy_Infinite 2H" is infinite energy for 7200 seconds. Throws FormatError for a bad duration.
    static NKind ParseEnergyInfinite(std::string_view s);

    std::string ToString() const;

    void Members(JsonMembers& m);

private:
    mutable std::optional<Key> m_Key;
};

/// content/tables/sale_group_variants.json. Every product id is unique and holds its key.
struct SaleGroupVariants : BaseDataTable<SaleGroupVariantInfo> {
    static constexpr std::string_view kName = "sale_group_variants";

    /// The first row whose key has both, or null.
    const SaleGroupVariantInfo* FindItem(std::string_view groupKind, int variantId) const;
    /// The first row of that product id, or null.
    const SaleGroupVariantInfo* FindByProduct(std::string_view productId) const;
    /// The rows of a group kind, in table order.
    std::vector<const SaleGroupVariantInfo*> VariantsOf(std::string_view groupKind) const;

protected:
    void OnLoaded() override;
};

}  // namespace quoffles::Data
