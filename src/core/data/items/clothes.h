/*
 * Defines a clothes row and its table, in which rows are found by kind. A row builds on KindItem
 * rather than StorageItem, so it declares its own `type`, prices and requirements.
 */
#pragma once

#include "core/data/registry/data_table.h"
#include "core/values/price.h"
#include "core/values/requirement.h"

namespace quoffles::Data {

enum class ClothesType { Hat, Vest, Boots };

// The unnamed parameter serves only to select this overload by type.
constexpr auto EnumNames(ClothesType) {
    using enum ClothesType;
    return std::to_array<EnumName<ClothesType>>({{Hat, "Hat"}, {Vest, "Vest"}, {Boots, "Boots"}});
}

struct ClothesItem : KindItem {
    ClothesType type = ClothesType::Hat;
    bool isActive = false;  ///< Shown in the wardrobe.
    Price price;
    bool canBuy = false;
    Price sellPrice;
    Requirements requirements;
    bool isRedrop = false;
    std::string suffix;

    void Members(JsonMembers& m);
};

struct Clothes : BaseKindItemsDataTable<ClothesItem> {
    static constexpr std::string_view kName = "clothes";
};

}  // namespace quoffles::Data
