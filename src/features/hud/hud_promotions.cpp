/*
 * Keeps the offers sorted by `order`, one for each name, so that All() needs no sorting.
 */
#include "features/hud/hud_promotions.h"

#include <algorithm>
#include <stdexcept>

namespace quoffles {

void HudPromotions::Add(HudPromotion promotion) {
    if (promotion.name.empty() || !promotion.state || !promotion.onClick)
        throw std::invalid_argument("a promotion needs a name, a state and a click: '" + promotion.name +
                                    "'");
    std::erase_if(m_Promotions, [&](const HudPromotion& p) { return p.name == promotion.name; });
    // Equal orders keep the order of adding: 5 put into {1, 5, 9} goes in before the 9.
    const auto at = std::ranges::upper_bound(m_Promotions, promotion.order, {}, &HudPromotion::order);
    m_Promotions.insert(at, std::move(promotion));
}

}  // namespace quoffles
