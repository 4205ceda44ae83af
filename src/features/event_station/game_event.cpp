#include "features/event_station/game_event.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include <fmt/core.h>
#include <fmt/format.h>

#include "core/clock/game_clock.h"
#include "core/values/requirement.h"
#include "core/values/weighted_choice.h"

namespace quoffles::EventStation {
namespace {

int Now() {
    return Utils::ServerTime(true);
}

}  // namespace

GameEvent GameEvent::Create(const Data::GameEventItem& data, int level, std::vector<Order> orders,
                            int maxOrders, int cooldownDuration) {
    GameEvent event;
    event.m_ID = data.id;
    event.m_Orders = std::move(orders);
    event.m_MaxOrdersCount = maxOrders;
    event.m_Level = level;
    event.m_CooldownDuration = cooldownDuration;
    event.AttachData(data);
    return event;
}

const Data::GameEventItem& GameEvent::Item() const {
    if (!m_Data) throw std::logic_error(fmt::format("The game event {} has no row", m_ID));
    return *m_Data;
}

int GameEvent::FinishTime() const {
    return Item().startDate + Item().duration;
}

int GameEvent::TimeUntilFinish() const {
    const std::int64_t left = std::int64_t{Item().startDate} + Item().duration - Now();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, INT32_MAX));
}

const NKind& GameEvent::Speeduper() const {
    const std::vector<NKind>& steps = Item().ordersSpeeduper;
    if (steps.empty()) throw std::logic_error(fmt::format("The game event {} has no speed-up prices", m_ID));
    return steps[static_cast<std::size_t>(std::min<int>(m_SpeeduperCounter, std::ssize(steps) - 1))];
}

NKind GameEvent::GoldSpeeduper() const {
    return {"Gold", Item().ordersGoldSpeeduper};
}

int GameEvent::TimeSinceCooldownStart() const {
    return Now() - m_CooldownStartTime;
}

int GameEvent::TimeUntilNewOrder() const {
    return std::max(0, m_CooldownDuration + m_CooldownStartTime - Now());
}

const Data::GameEventLevel* GameEvent::NextLevelData() const {
    if (MaxLevelReached()) return nullptr;
    if (!m_NextLevelData) m_NextLevelData = Item().FindGameEventLevelData(m_Level + 1);
    return m_NextLevelData;
}

Progress GameEvent::NextLevelProgress() const {
    const Data::GameEventLevel* next = NextLevelData();
    if (!next) throw std::logic_error(fmt::format("The game event {} has no level after {}", m_ID, m_Level));
    return {m_SentOrdersCount, next->orders};
}

bool GameEvent::IsPendingRewardPickup() const {
    if (MaxLevelReached()) return false;
    const Data::GameEventLevel* next = NextLevelData();
    return next && m_SentOrdersCount == next->orders;
}

const std::vector<NKind>& GameEvent::LevelupReward() const {
    const Data::GameEventLevel* next = NextLevelData();
    if (!next) throw std::logic_error(fmt::format("The game event {} has no level after {}", m_ID, m_Level));
    return next->reward;
}

void GameEvent::AddOrder(Order order, bool speeduped) {
    if (std::ssize(m_Orders) >= m_MaxOrdersCount) return;
    m_Orders.push_back(std::move(order));
    m_CooldownStartTime = std::ssize(m_Orders) >= m_MaxOrdersCount ? 0 : Now();
    if (speeduped) ++m_SpeeduperCounter;
}

void GameEvent::SendOrder(const Order& order) {
    const auto found = std::ranges::find(m_Orders, order);
    if (found == m_Orders.end()) throw std::invalid_argument("Not a valid order (order)");
    const bool wasFull = std::ssize(m_Orders) >= m_MaxOrdersCount;
    m_Orders.erase(found);
    ++m_SentOrdersCount;
    if (wasFull) m_CooldownStartTime = Now();
}

void GameEvent::LevelUp() {
    m_NextLevelData = nullptr;
    m_SentOrdersCount = 0;
    ++m_Level;
}

void GameEvent::ResetAllOrders() {
    m_Orders.clear();
    m_CooldownStartTime = 0;
}

std::optional<std::pair<NKind, std::string>> GameEvent::PrepareMailboxGift() const {
    const Data::GameEventItem& data = Item();
    if (data.mailGiftsDailyLimit == 0) return std::nullopt;
    if (data.mailGifts.empty() || m_MailboxSentGiftsCount >= data.mailGiftsDailyLimit) return std::nullopt;
    int wait = 0;
    if (m_MailboxSentGiftsCount > 0) {
        const auto index = static_cast<std::size_t>(m_MailboxSentGiftsCount - 1);
        if (index >= data.mailGiftsCooldown.size()) {
            throw std::logic_error(
                fmt::format("The game event {} has no wait after gift {}", m_ID, index + 1));
        }
        wait = data.mailGiftsCooldown[index];
    }
    if (Now() - m_MailboxGiftCooldownStartTime < wait) return std::nullopt;
    if (!Requirement::TestRequirements(data.MailGiftsRequirements).empty()) return std::nullopt;
    if (data.mailGiftsProbs.size() != data.mailGifts.size()) {
        throw std::logic_error(fmt::format("The game event {} weighs its gifts wrongly", m_ID));
    }
    const int index = Utils::RandomIndex(data.mailGiftsProbs);
    return std::pair{data.mailGifts[static_cast<std::size_t>(index)], data.mailGiftsNPC};
}

void GameEvent::OnSendMailboxGift() {
    ++m_MailboxSentGiftsCount;
    m_MailboxGiftCooldownStartTime = Now();
}

void GameEvent::ResetMailboxGiftDailyRestrictions() {
    m_MailboxGiftCooldownStartTime = 0;
    m_MailboxSentGiftsCount = 0;
}

void GameEvent::ChangeIDFrom12TO23() {
    if (m_ID == 12) m_ID = 23;
}

void GameEvent::Members(JsonMembers& m) {
    m("sentOrdersCount", m_SentOrdersCount);
    m("speeduperCounter", m_SpeeduperCounter);
    m("ID", m_ID);
    m("Level", m_Level);
    m("Orders", m_Orders);
    m("CooldownDuration", m_CooldownDuration);
    m("CooldownStartTime", m_CooldownStartTime);
    m("MaxOrdersCount", m_MaxOrdersCount);
    m("MailboxGiftCooldownStartTime", m_MailboxGiftCooldownStartTime);
    m("MailboxSentGiftsCount", m_MailboxSentGiftsCount);
}

std::string GameEventExtensions::IconName(const IGameEvent& event, std::string_view format) {
    return fmt::format(fmt::runtime(format), event.Item().buildingLevel);
}

}  // namespace quoffles::EventStation
