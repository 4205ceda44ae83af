#pragma once

#include <string>
#include <string_view>

#include "core/data/registry/data_table.h"

namespace quoffles::Data {

/// One gold pack of the bank. Each pack number has a plain row and a double-gold row.
struct GoldPackItem : DataItem {
    /// 1 to 6, the pack's place in the bank.
    int num = 0;
    /// The id of the store's catalogue, by which a bought product is matched.
    std::string productId;
    /// The double-gold variant of the pack.
    bool isDouble = false;
    /// Shown in Russian when the store gives no price. Not read by the game.
    std::string price_ru;
    /// Shown when the store gives no price.
    std::string price_en;
    /// The gold credited; in a double row already doubled.
    int value = 0;
    /// Credited on top of `value`.
    int bonus = 0;
    // The stores' own ids. Not read by the game.
    std::string iosInApp;
    std::string androidInApp;

    void Members(JsonMembers& m);
};

/// content/tables/gold_packs.json.
struct GoldPacks : BaseDataTable<GoldPackItem> {
    static constexpr std::string_view kName = "gold_packs";

    /// The first row of that product id, or null.
    const GoldPackItem* FindItem(std::string_view productId) const;
    /// The first row of that pack number, or null.
    const GoldPackItem* FindItem(int num) const;
};

}  // namespace quoffles::Data
