#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/events/game_events.h"
#include "core/values/current_event.h"
#include "economy/orders/festival_orders_creator.h"
#include "engine/base/signal.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"
#include "features/event_station/game_event.h"
#include "ui/floating/fade_away.h"

namespace quoffles {
struct Session;
}

namespace quoffles::EventStation {

/// Sending an order or buying one while no event runs.
class GameEventNotStartedException : public std::runtime_error {
public:
    GameEventNotStartedException() : std::runtime_error("No game event is running") {}
};

/// The orders of an event: its groups of goods and level, the player level's size and difficulty.
class EventStationOrdersCreatorDelegate final : public IFestivalOrdersCreatorDelegate {
public:
    /// Throws std::runtime_error when the event has no row for `level`.
    EventStationOrdersCreatorDelegate(const Data::GameEventItem& data, int level,
                                      const Data::EventStationSettingsItem& settings,
                                      std::vector<const Data::IFestivalItem*> goods);

    std::vector<std::string> BasicGoodsKinds() const override { return m_Data->baseGoods; }
    std::vector<std::string> ComplexGoodsKinds() const override { return m_Data->complexGoods; }
    std::vector<std::string> EventGoodsKinds() const override { return m_Data->eventGoods; }
    /// Those the player's level has reached, as it is now.
    std::vector<const Data::IFestivalItem*> FestivalItems() const override;
    /// Both throw std::runtime_error for a player level without its row of promotions.
    int MaxOrderSize() const override;
    int MaxOrderDifficulty() const override;
    std::vector<NKind> GroupsProbabilities() const override { return m_Level->goodsProbabilities; }
    std::string Currency() const override { return m_Data->currency; }
    float CoinsRewardCoefficient() const override { return m_Data->coinsRewardKoef; }
    int NewGoodsListSize() const override { return m_Settings->newGoodsListSize; }

private:
    const Data::GameEventItem* m_Data;
    const Data::GameEventLevel* m_Level;
    const Data::EventStationSettingsItem* m_Settings;
    std::vector<const Data::IFestivalItem*> m_Goods;
};

/// What leaving an event gave the player for what it took.
struct EventMigration {
    std::vector<NKind> Items;  ///< Taken, with the counts that the player had: the currency first.
    int Coins = 0;
    int KCals = 0;
};

/// The timed events of the event station, on the board scenes. It starts the event that the calendar has for
/// the game clock once the player's level allows it (moving the player out of the previous one first),
/// fills the order board after each cooldown, sells orders at once for a speed-up, takes delivered orders,
/// posts the event's daily gifts from a non-player friend, announces the end, and then swaps the event's
/// expiring garbage. Works only in the own valley with its level loaded; in a friend's it only tells which
/// event is current.
///
/// It keeps the event in "event_station.sv" and as "gameEvent" of the whole-valley record, through the
/// save participants, and provides `EventSource`.
class EventStationService final : public Singleton<EventStationService>, public EventSource {
public:
    static constexpr char kBuildingKind[] = "bl_event_station";

    EventStationService(const Data::GameEvents& events, const Data::EventStationSettings& settings);

    /// The player's event, running or finished; null before the first.
    GameEvent* Event() { return m_CurrentEvent ? &*m_CurrentEvent : nullptr; }
    const GameEvent* Event() const { return m_CurrentEvent ? &*m_CurrentEvent : nullptr; }
    const IGameEvent* CurrentEvent() const override { return Event(); }
    /// Throws std::out_of_range without a settings row.
    const Data::EventStationSettingsItem& Settings() const { return m_Settings->Settings(); }

    /// Takes the order's goods and pays its reward. Throws GameEventNotStartedException while no event runs,
    /// and std::invalid_argument "Not fulfilled order" while the storage lacks the goods. When the player
    /// cannot pay after all, the out-of-resources dialog opens and nothing else happens. What it takes and
    /// gives rises from `from`.
    void SendOrder(const Order& order, const FloatFrom& from = {});
    /// Buys one new order now. False, with nothing paid, while the slots are full, when no order can be
    /// made or the price cannot be paid (then the out-of-resources dialog opens). Throws
    /// GameEventNotStartedException while no event runs.
    bool TrySpeedingUpOrderCreation(const NKind& price);
    /// Pays the next level's reward and raises the level. Throws std::logic_error while none is pending.
    void TakeLevelReward();

    /// The record of "event_station.sv" and "gameEvent": null without an event.
    using SerializationData = std::optional<GameEvent>;
    SerializationData GetSerializationData() const { return m_CurrentEvent; }
    static void Save(const SerializationData& data);
    /// Deletes the save and loads again: no event afterwards, until the calendar starts one.
    void Clear();

    /// The whole step of a 15th frame, and of a 120th: in the own valley with its level loaded only.
    void Tick(bool startAttempt);
    /// Orders for the free slots that the cooldown has brought.
    bool TryGeneratingOrdersAfterCooldown();
    void TryStartingEvent();
    /// Starts the event of that row at level 1 with an empty board, which the next 15th frame fills.
    void StartEvent(const Data::GameEventItem& data);
    /// Moves the player out of the current event and then starts `next`; see EventMigration.
    void MigrateEvent(const Data::GameEventItem& next);

    /// Orders were added because a cooldown ran out.
    Signal<> evOrderGenerated;
    /// Also announced to EventStationNews.
    Signal<> evEventStarted;
    Signal<> evEventFinished;

private:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Load();
    void RepairEvent23();
    Routine WatchSessionsOnceLoaded();
    void OnSessionStarted(const Session& session);
    std::vector<Order> CreateOrders(int count, int level);
    void SendMailboxGift();
    void ReplaceExpiredGarbage();
    /// The exchange of the old event's goods, steps that may throw.
    EventMigration ExchangeOldEvent(const Data::GameEventItem& next);
    bool OwnValleyReady() const;

    const Data::GameEvents* m_GameEventsData;
    const Data::EventStationSettings* m_Settings;
    std::optional<EventStationOrdersCreatorDelegate> m_OrdersCreatorDelegate;
    const Data::GameEventItem* m_EventData = nullptr;
    bool m_StartingEvent = false;
    bool m_WillFinishEvent = false;
    bool m_ExpiredGarbageReplaced = false;
    std::optional<GameEvent> m_CurrentEvent;
};

}  // namespace quoffles::EventStation
