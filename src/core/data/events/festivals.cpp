/*
 * Binds a festival row to its JSON names, after KindItem's members: the lengths of its two phases,
 * the goods and limits of its orders, its start prices and its rewards.
 */
#include "core/data/events/festivals.h"

namespace quoffles::Data {

void FestivalInfo::Members(JsonMembers& m) {
    KindItem::Members(m);
    m("preparaionTime", preparaionTime);
    m("celebrationTime", celebrationTime);
    m("baseGoods", baseGoods);
    m("complexGoods", complexGoods);
    m("finishReward", finishReward);
    m("orderLabels", orderLabels);
    m("startPrices", startPrices);
    m("currency", currency);
    m("newGoodsListSize", newGoodsListSize);
    m("minOrdersCount", minOrdersCount);
    m("maxOrdersCount", maxOrdersCount);
    m("difficultyCoeff", difficultyCoeff);
    m("coinsRewardCoeff", coinsRewardCoeff);
}

}  // namespace quoffles::Data
