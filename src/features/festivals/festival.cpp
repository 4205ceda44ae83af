#include "features/festivals/festival.h"

#include <algorithm>
#include <cmath>

namespace quoffles::Festivals {
namespace {

int TimeLeft(double start, double duration, int now) {
    const double whole = std::floor(duration);
    const double left = std::floor(duration - (now - start));
    return static_cast<int>(std::clamp(left, 0.0, std::max(whole, 0.0)));
}

const std::vector<NKind> kNoItems;
const std::vector<Order> kNoOrders;

}  // namespace

Festival::Festival(std::string kind, std::string currency, std::vector<NKind> startPrices)
    : m_Kind(std::move(kind)), m_CurrencyName(std::move(currency)), m_StartPrices(std::move(startPrices)) {}

const std::vector<NKind>& Festival::reward() const {
    return m_Reward ? *m_Reward : kNoItems;
}

const std::vector<Order>& Festival::orders() const {
    return m_Orders ? *m_Orders : kNoOrders;
}

std::vector<Order>& Festival::orders() {
    if (!m_Orders) m_Orders.emplace();
    return *m_Orders;
}

bool Festival::isComplete() const {
    return std::ranges::all_of(orders(), [](const Order& order) { return order.isComplete; });
}

int Festival::preparationTimeLeft(int now) const {
    return TimeLeft(m_PreparationStartTime, m_PreparationDuration, now);
}

int Festival::celebrationTimeLeft(int now) const {
    return TimeLeft(m_CelebrationStartTime, m_CelebrationDuration, now);
}

NKind Festival::StartPrice() const {
    if (m_StartPrices.empty()) return NKind{"", 0};
    const std::size_t index = std::min<std::size_t>(std::max(m_NumberOfStarts, 0), m_StartPrices.size() - 1);
    return m_StartPrices[index];
}

std::vector<Requirement> Festival::Requirements() const {
    return {Requirement(Requirement::Type::Building, m_Kind)};
}

void Festival::Reset() {
    m_State = State::IDLE;
    m_Orders.reset();
    m_Reward.reset();
    m_PreparationStartTime = 0;
    m_PreparationDuration = 0;
    m_CelebrationStartTime = 0;
    m_CelebrationDuration = 0;
}

void Festival::StartPreparations(std::vector<Order> orders, std::vector<NKind> reward, double duration,
                                 int now) {
    m_Orders = std::move(orders);
    m_Reward = std::move(reward);
    m_State = State::PREPARATION;
    m_PreparationStartTime = now;
    m_PreparationDuration = duration;
    ++m_NumberOfStarts;
}

void Festival::WaitForReward(std::string boxId) {
    m_RewardGiftBoxId = std::move(boxId);
    m_State = State::REWARDING;
}

void Festival::StartCelebration(double duration, int now) {
    m_Orders.reset();
    m_State = State::CELEBRATION;
    m_CelebrationDuration = duration;
    m_CelebrationStartTime = now;
}

void Festival::FixForServerTimeAndOldSaveFiles(int now) {
    if (m_CelebrationStartTime > now) m_CelebrationStartTime = now - m_CelebrationDuration;
    if (m_PreparationStartTime > now) m_PreparationStartTime = now - m_PreparationDuration;
}

void Festival::Members(JsonMembers& m) {
    m("m_Kind", m_Kind);
    m("m_State", m_State);
    m("m_CurrencyName", m_CurrencyName);
    m("m_PreparationStartTime", m_PreparationStartTime);
    m("m_PreparationDuration", m_PreparationDuration);
    m("m_CelebrationStartTime", m_CelebrationStartTime);
    m("m_CelebrationDuration", m_CelebrationDuration);
    m("m_NumberOfStarts", m_NumberOfStarts);
    m.OmitIfNull("m_Orders", m_Orders);
    m.OmitIfNull("m_Reward", m_Reward);
    m("m_RewardGiftBoxId", m_RewardGiftBoxId);
}

}  // namespace quoffles::Festivals
