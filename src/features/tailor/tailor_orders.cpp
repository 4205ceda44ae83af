/*
 * Fills the tailor's board and empties it. New orders enter through GenerateOrders, called when
 * the cooldown has run out or when the player pays for a speed-up. They leave through SendOrder,
 * which trades the goods for the reward and adds a gift once enough orders are sent. Both ends
 * share m_NewOrderStamp: CheckNextOrderCooldown moves it on for each order it brings, and
 * SendOrder sets it anew when the board stops being full.
 */
#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "economy/player/player.h"
#include "economy/player/player_ports.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "features/tailor/tailor_competitions_service.h"
#include "ui/sound/sound_proxy.h"

// The tailor's orders: the board of open orders, their timer, their speed-ups and the gift of every few.

namespace quoffles::TailorCompetitions {

// The pointers own nothing and hold only while the tables' rows stay in place; GenerateOrders uses
// them within a single call.
std::vector<const Data::GoodsItem*> TailorCompetitionsService::Candidates() const {
    std::vector<const Data::GoodsItem*> candidates;
    for (const Data::RareItem& item : m_Tables.rareItems->Items()) candidates.push_back(&item);
    for (const Data::FruitItem& item : m_Tables.fruits->Items()) candidates.push_back(&item);
    return candidates;
}

void TailorCompetitionsService::GenerateOrders(int count) {
    if (count <= 0) return;
    const int level = Player::Instance() ? Player::Instance()->Level() : 1;
    // The level must match a row exactly; there is no fallback to a nearby one.
    const Data::PromotionItem* promotion = m_Tables.promotions->FindFirst(
        [level](const Data::PromotionItem& row) { return row.level == level; });
    if (!promotion) throw std::runtime_error(fmt::format("No promotion row for the level {0}", level));
    const std::vector<const Data::GoodsItem*> candidates = Candidates();
    // New orders go to the end, so those already open keep their places. If CreateOrders throws,
    // the board is still unchanged.
    std::ranges::move(TailorCompetitionOrderCreator(*m_Info).CreateOrders(*promotion, candidates, count),
                      std::back_inserter(m_Orders));
}

bool TailorCompetitionsService::CheckNextOrderCooldown() {
    const int open = static_cast<int>(m_Orders.size());
    if (open == m_Info->ordersCount) return false;
    if (nextOrderTimeLeft() > 0) return false;
    int added = 0;
    // Whole cooldowns from the old stamp, so that a long absence brings an order for each, up to a full
    // board.
    while (nextOrderTimeLeft() < 0 && added + open < m_Info->ordersCount) {
        // With a cooldown of 10 and a stamp 25 past, the steps give 15 past, 5 past and 5 ahead,
        // so three orders are added. With room for only two, the loop stops after the second.
        m_NewOrderStamp += m_Info->orderCooldown;
        ++added;
    }
    Log::Info("TailorComp: added {0} new orders", added);
    GenerateOrders(added);
    return true;
}

std::optional<std::vector<NKind>> TailorCompetitionsService::SendOrder(const TailorOrder& order) {
    // Orders are compared by value, so a copy of an open order will do. Of two equal orders the
    // first is sent.
    const auto open = std::ranges::find(m_Orders, order);
    if (open == m_Orders.end()) throw std::runtime_error("The order is not open: " + order.kind);
    Player& player = *Player::Instance();
    std::vector<NKind> missing;
    if (!player.TryTake(order.items(), &missing)) {
        std::string text;
        for (const NKind& item : missing) {
            const auto required = std::ranges::find(order.items(), item.kind, &NKind::kind);
            if (!text.empty()) text += ";";
            text += fmt::format("{0} {1}/{2}", item.kind, Storage().GetValue(item.kind),
                                required == order.items().end() ? item.count : required->count);
        }
        throw std::runtime_error("Not enough to send order: " + text);
    }
    // This and the yarn are read before the erase: the erase changes the size, and `order` may
    // itself refer to an element of m_Orders.
    const bool wasFull = m_Info->ordersCount == static_cast<int>(m_Orders.size());
    const int yarn = order.RewardOf(m_Info->currency);
    player.AddResources(order.reward(), Visualize::Yes);
    m_Orders.erase(open);

    std::optional<std::vector<NKind>> gift;
    if (++m_TailorChestProgress == m_Info->ordersToReward) {
        m_TailorChestProgress = 0;
        gift = GenerateTailorGift();
        // The gift is paid out here, so a caller must not add the returned goods again.
        player.AddResources(*gift, Visualize::No);
        ActionBus::Report(QuestAction::AC_OPEN_TAILORS_GIFT, {}, 1);
        // The gift's yarn is reported apart from the order's own, which follows below. A gift
        // without yarn reports 0.
        const auto giftYarn = std::ranges::find(*gift, m_Info->currency, &NKind::kind);
        ActionBus::Report(QuestAction::AC_EARN_KNIT, {},
                          static_cast<float>(giftYarn == gift->end() ? 0 : giftYarn->count));
    } else if (const auto& sound = SoundProxy::Instance()) {
        sound->PlaySFX("take_rare", 1);
    }
    // A full board held the timer back; the first order sent from it starts a new cooldown.
    if (wasFull) m_NewOrderStamp = Now() + m_Info->orderCooldown;
    ActionBus::Report(QuestAction::AC_EARN_KNIT, {}, static_cast<float>(yarn));
    if (!m_NeedNetworkingInit) RequestChangeYarn();
    Changed();
    return gift;
}

NKind TailorCompetitionsService::speedupOrderCoinsCost() const {
    const auto& prices = m_Info->ordersSpeedupCoinsPrices;
    // An empty list has to stop here, as the clamp below would get an upper bound of -1, under its
    // lower bound of 0.
    if (prices.empty()) throw std::logic_error("The tailor's orders have no coin prices");
    return prices[static_cast<std::size_t>(
        std::clamp(m_OrderCoinSpeedupCount, 0, static_cast<int>(prices.size()) - 1))];
}

bool TailorCompetitionsService::SpeedupOrder(bool isGold) {
    const NKind price = isGold ? m_Info->ordersSpeedupGoldPrice : speedupOrderCoinsCost();
    if (!Player::Instance()->TakeOrShowMissing(price, Visualize::Yes)) return false;
    if (isGold) {
        GenerateOrders(1);
        if (const auto& audit = Port<GoldAudit>::Get()) audit->Log(-price.count, "speedup", "tailor_comp", 1);
    } else {
        // The last price repeats.
        if (m_OrderCoinSpeedupCount + 1 < static_cast<int>(m_Info->ordersSpeedupCoinsPrices.size())) {
            // With three prices the counter goes 0, 1, 2 and stays at 2. The gold branch leaves it
            // alone, so paying in gold does not raise the coin price.
            ++m_OrderCoinSpeedupCount;
        }
        GenerateOrders(1);
    }
    Changed();
    return true;
}

std::vector<NKind> TailorCompetitionsService::GenerateTailorGift() const {
    std::vector<NKind> gift;
    // One draw for each entry, so a box listed twice gives two items.
    for (const std::string& kind : m_Info->finishReward) {
        const Data::LootBoxItem* box = m_Tables.lootBoxes->FindItem(kind);
        if (!box) throw std::runtime_error("No loot box " + kind);
        gift.push_back(box->RandomElement());
    }
    return gift;
}

}  // namespace quoffles::TailorCompetitions
