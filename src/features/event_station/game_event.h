#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data/events/game_events.h"
#include "core/values/current_event.h"
#include "core/values/nkind.h"
#include "core/values/progress.h"
#include "economy/orders/order.h"
#include "engine/data/json_members.h"

namespace quoffles::EventStation {

/// The one timed event that the player takes part in: its level, the open orders, the wait for the next
/// order and the day's counters, with its row of the calendar. The event station creates, changes and saves
/// it; the rest of the game only reads it, through `CurrentEvent()`. Every time is the game clock's, with
/// the fast-forward.
class GameEvent final : public IGameEvent {
public:
    /// The form of the JSON reader: every number 0, no orders and no row.
    GameEvent() = default;

    static GameEvent Create(const Data::GameEventItem& data, int level, std::vector<Order> orders,
                            int maxOrders, int cooldownDuration);

    // ---- IGameEvent
    /// Throws std::logic_error while no row is attached.
    const Data::GameEventItem& Item() const override;
    int Level() const override { return m_Level; }
    int TimeUntilFinish() const override;

    // ---- What it is

    int ID() const { return m_ID; }
    const std::vector<Order>& Orders() const { return m_Orders; }
    int CooldownDuration() const { return m_CooldownDuration; }
    /// The second at which the wait for a new order began; 0 while the slots are full or after a reset.
    int CooldownStartTime() const { return m_CooldownStartTime; }
    int MaxOrdersCount() const { return m_MaxOrdersCount; }
    int MailboxGiftCooldownStartTime() const { return m_MailboxGiftCooldownStartTime; }
    int MailboxSentGiftsCount() const { return m_MailboxSentGiftsCount; }
    int SentOrdersCount() const { return m_SentOrdersCount; }
    int SpeeduperCounter() const { return m_SpeeduperCounter; }

    bool IsFinished() const { return TimeUntilFinish() == 0; }
    int FinishTime() const;
    const std::string& Currency() const { return Item().currency; }
    float CurrencyExchangeRate() const { return Item().currencyCoinsExchangeRate; }
    const std::string& NameLabel() const { return Item().nameLabel; }
    /// The price of the next speed-up that is not paid in gold: it climbs a step with each one bought today
    /// and stays on the last. Throws std::logic_error for a row without steps.
    const NKind& Speeduper() const;
    NKind GoldSpeeduper() const;
    int TimeSinceCooldownStart() const;
    int TimeUntilNewOrder() const;
    bool MaxLevelReached() const { return m_Level == Item().maxLevel; }
    /// Of the orders of this level towards the next. Throws std::logic_error at the top level or without the
    /// next level's row.
    Progress NextLevelProgress() const;
    /// The next level's orders are all delivered, and its reward waits.
    bool IsPendingRewardPickup() const;
    /// The next level's reward. Throws std::logic_error at the top level.
    const std::vector<NKind>& LevelupReward() const;
    /// Null at the top level and when the next level has no row.
    const Data::GameEventLevel* NextLevelData() const;

    // ---- Changes, by the event station and its dialog

    /// Nothing happens while the slots are full. `speeduped` counts it towards the speed-up's price.
    void AddOrder(Order order, bool speeduped);
    /// Takes the order off the board and counts it. Throws std::invalid_argument "Not a valid order" for one
    /// that is not there.
    void SendOrder(const Order& order);
    void LevelUp();
    void ResetAllOrders();
    /// The gift and its sender's id, when one is due; changes nothing.
    std::optional<std::pair<NKind, std::string>> PrepareMailboxGift() const;
    void OnSendMailboxGift();
    void ResetMailboxGiftDailyRestrictions();
    void ResetSpeeduperCounter() { m_SpeeduperCounter = 0; }
    /// The event of id 12 goes on as event 23.
    void ChangeIDFrom12TO23();
    void SetID(int id) { m_ID = id; }

    /// Its row of the calendar, which the save does not hold.
    bool HasData() const { return m_Data != nullptr; }
    void AttachData(const Data::GameEventItem& data) {
        m_Data = &data;
        m_NextLevelData = nullptr;
    }

    void Members(JsonMembers& m);

private:
    const Data::GameEventItem* m_Data = nullptr;
    mutable const Data::GameEventLevel* m_NextLevelData = nullptr;
    int m_SentOrdersCount = 0;
    int m_SpeeduperCounter = 0;
    int m_ID = 0;
    int m_Level = 0;
    std::vector<Order> m_Orders;
    int m_CooldownDuration = 0;
    int m_CooldownStartTime = 0;
    int m_MaxOrdersCount = 0;
    int m_MailboxGiftCooldownStartTime = 0;
    int m_MailboxSentGiftsCount = 0;
};

/// No event, or one whose time is up: the common test that none is running.
inline bool IsNullOrFinished(const IGameEvent* event) {
    return !event || event->TimeUntilFinish() <= 0;
}

/// The names of an event's pictures, by its building level.
namespace GameEventExtensions {
/// `format` with the building level for {0}.
std::string IconName(const IGameEvent& event, std::string_view format);
inline std::string IconNameDefault(const IGameEvent& event) {
    return IconName(event, "event{0}");
}
inline std::string IconNameForShop(const IGameEvent& event) {
    return IconName(event, "event_shop{0}");
}
}  // namespace GameEventExtensions

}  // namespace quoffles::EventStation
