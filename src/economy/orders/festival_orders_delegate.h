#pragma once

#include <functional>

#include "core/data/events/festivals.h"
#include "core/data/progression/promotions.h"
#include "economy/orders/festival_orders_creator.h"

namespace quoffles {

/// The orders of a festival: its groups of goods and coefficients, the player level's size, difficulty and
/// group weights. The level is read anew at each question.
class FestivalOrdersCreatorDelegate final : public IFestivalOrdersCreatorDelegate {
public:
    /// `playerLevel` tells the player's level as it is now.
    FestivalOrdersCreatorDelegate(const Data::FestivalInfo& festival, const Data::Promotions& promotions,
                                  std::vector<const Data::IFestivalItem*> goods,
                                  std::function<int()> playerLevel);

    std::vector<std::string> BasicGoodsKinds() const override { return m_Festival->baseGoods; }
    std::vector<std::string> ComplexGoodsKinds() const override { return m_Festival->complexGoods; }
    std::vector<std::string> EventGoodsKinds() const override { return {}; }
    /// Those that the player's level has reached.
    std::vector<const Data::IFestivalItem*> FestivalItems() const override;
    // These throw std::runtime_error for a player level without its row.
    int MaxOrderSize() const override;
    int MaxOrderDifficulty() const override;
    /// Throws std::invalid_argument "Invalid fiestival kind …" for a kind that is no festival.
    std::vector<NKind> GroupsProbabilities() const override;
    std::string Currency() const override { return m_Festival->currency; }
    float CoinsRewardCoefficient() const override { return m_Festival->coinsRewardCoeff; }
    int NewGoodsListSize() const override { return m_Festival->newGoodsListSize; }

private:
    const Data::PromotionItem& Row() const;

    const Data::FestivalInfo* m_Festival;
    const Data::Promotions* m_Promotions;
    std::vector<const Data::IFestivalItem*> m_Goods;
    std::function<int()> m_PlayerLevel;
};

}  // namespace quoffles
