/*
 * Answers the questions of the orders creator for a festival, taking the groups of goods and
 * coefficients from the festival and the limits and weights from the promotion row of the player's
 * current level.
 */
#include "economy/orders/festival_orders_delegate.h"

#include <stdexcept>

#include <fmt/core.h>

namespace quoffles {

// Only the addresses of the festival and the promotions are kept, so both must outlive the
// delegate.
FestivalOrdersCreatorDelegate::FestivalOrdersCreatorDelegate(const Data::FestivalInfo& festival,
                                                             const Data::Promotions& promotions,
                                                             std::vector<const Data::IFestivalItem*> goods,
                                                             std::function<int()> playerLevel)
    : m_Festival(&festival),
      m_Promotions(&promotions),
      m_Goods(std::move(goods)),
      m_PlayerLevel(std::move(playerLevel)) {}

const Data::PromotionItem& FestivalOrdersCreatorDelegate::Row() const {
    const int level = m_PlayerLevel();
    const Data::PromotionItem* row = m_Promotions->Find(level);
    if (!row) throw std::runtime_error(fmt::format("The player's level {} has no promotion row", level));
    return *row;
}

std::vector<const Data::IFestivalItem*> FestivalOrdersCreatorDelegate::FestivalItems() const {
    return GoodsUpToLevel(m_Goods, m_PlayerLevel());
}

int FestivalOrdersCreatorDelegate::MaxOrderSize() const {
    return Row().maxOrderSize;
}

// The budget is drawn again at each call, so two calls at one level may give different numbers.
int FestivalOrdersCreatorDelegate::MaxOrderDifficulty() const {
    return DrawOrderDifficulty(Row(), m_Festival->difficultyCoeff);
}

std::vector<NKind> FestivalOrdersCreatorDelegate::GroupsProbabilities() const {
    return Row().GetGroupProbabilities(m_Festival->kind);
}

}  // namespace quoffles
