/*
 * Ties backpack upgrades to their JSON keys and finds one by level.
 */
#include "core/data/progression/backpack_promotions.h"

namespace quoffles::Data {

void BackpackPromotionItem::Members(JsonMembers& m) {
    m.Required("level", level);
    m("capacity", capacity);
    m("price", price);
}

const BackpackPromotionItem* BackpackPromotions::FindItem(int level) const {
    // Searches by value, so rows may skip levels.
    return FindFirst([=](const BackpackPromotionItem& row) { return row.level == level; });
}

}  // namespace quoffles::Data
