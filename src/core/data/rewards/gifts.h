#pragma once

#include "core/data/registry/data_table.h"
#include "core/values/nkind.h"

namespace quoffles::Data {

struct LootBoxItem : KindItem {
    std::vector<NKind> elements;
    std::vector<int> percentage;  ///< The weights of `elements`.

    /// Throws when the weights allow no choice.
    const NKind& RandomElement() const;

    void Members(JsonMembers& m);
};

/// A chain of daily gifts.
struct DailyGift : KindItem {
    std::vector<NKind> giftsList;  ///< One a day.
    int prob = 0;                  ///< Its weight when the next chain is drawn.

    void Members(JsonMembers& m);
};

struct LootBoxes : BaseKindItemsDataTable<LootBoxItem> {
    static constexpr std::string_view kName = "loot_boxes";
};

struct DailyGifts : BaseKindItemsDataTable<DailyGift> {
    static constexpr std::string_view kName = "daily_gifts";
};

}  // namespace quoffles::Data
