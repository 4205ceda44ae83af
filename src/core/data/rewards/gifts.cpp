/*
 * Maps loot boxes and daily gift chains to their JSON members, and draws a loot box element by
 * weight.
 */
#include "core/data/rewards/gifts.h"

#include "core/values/weighted_choice.h"

namespace quoffles::Data {

void LootBoxItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    m("elements", elements);
    m("percentage", percentage);
}

void DailyGift::Members(JsonMembers& m) {
    KindItem::Members(m);
    m("giftsList", giftsList);
    m("prob", prob);
}

const NKind& LootBoxItem::RandomElement() const {
    // The index comes from the weights alone, so at() throws when it has no matching element.
    return elements.at(Utils::RandomIndex(percentage));
}

}  // namespace quoffles::Data
