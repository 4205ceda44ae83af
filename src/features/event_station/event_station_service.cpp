/*
 * Keeps one timed event alive across saves and drives it from the frame loop. Waking loads the
 * saved event and attaches its calendar row, after which periodic ticks announce its end, fill
 * free order slots, post gifts and look for a next event to start. The methods that the player
 * triggers check the event's state first, then move goods or rewards through the player and record
 * the change in the same event object. The current event and its calendar row are set and cleared
 * together, since making orders reads both.
 */
#include "features/event_station/event_station_service.h"

#include <algorithm>
#include <exception>

#include <fmt/core.h>

#include "core/actions/action_bus.h"
#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/identity/user_id.h"
#include "core/session/session_service.h"
#include "core/storage/save_path.h"
#include "economy/gold_log/gold_logger.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/data/json_form.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "features/mailbox/mailbox_service.h"
#include "objects/scene/game_scene_port.h"
#include "play/level/import_level.h"
#include "quests/story/story_dialog.h"
#include "quests/story/story_requests.h"
#include "save/game_state/game_state_service.h"
#include "save/game_state/save_flags.h"
#include "save/texts/file_crypt.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles::EventStation {
namespace {

// The start interval is a multiple of the work interval, as Update tests it only on frames that
// pass the first check. Frame 105 does a tick without a start attempt, and frame 120 does one with
// it.
constexpr int kWorkFrames = 15;
constexpr int kStartFrames = 120;

std::string Path() {
    return Utils::ToSavePath(SF_EVENT_STATION);
}

int Now() {
    return Utils::ServerTime(true);
}

// Without a player the level counts as 0, so a calendar event with a positive minimum level does
// not start yet.
int PlayerLevel() {
    const Handle<Player>& player = Player::Instance();
    return player ? player->Level() : 0;
}

const Data::PromotionItem& PromotionRow() {
    const int level = PlayerLevel();
    const Data::PromotionItem* row = DataRegistry::Promotions().Find(level);
    if (!row) throw std::runtime_error(fmt::format("The player's level {} has no promotion row", level));
    return *row;
}

// For the steps that take or give resources, where a missing player has to stop the work instead
// of passing as level 0.
Player& ThePlayer() {
    const Handle<Player>& player = Player::Instance();
    if (!player) throw std::logic_error("The event station has no player");
    return *player;
}

}  // namespace

// ---- The orders' delegate

EventStationOrdersCreatorDelegate::EventStationOrdersCreatorDelegate(
    const Data::GameEventItem& data, int level, const Data::EventStationSettingsItem& settings,
    std::vector<const Data::IFestivalItem*> goods)
    : m_Data(&data),
      m_Level(data.FindGameEventLevelData(level)),
      m_Settings(&settings),
      m_Goods(std::move(goods)) {
    if (!m_Level) throw std::runtime_error(fmt::format("The game event {} has no level {}", data.id, level));
}

// Filters the full list on each call, so goods that a level-up unlocks enter the next orders
// without building the delegate again.
std::vector<const Data::IFestivalItem*> EventStationOrdersCreatorDelegate::FestivalItems() const {
    return GoodsUpToLevel(m_Goods, PlayerLevel());
}

int EventStationOrdersCreatorDelegate::MaxOrderSize() const {
    return PromotionRow().maxOrderSize;
}

int EventStationOrdersCreatorDelegate::MaxOrderDifficulty() const {
    return DrawOrderDifficulty(PromotionRow(), m_Data->difficultyKoef);
}

// ---- Life

EventStationService::EventStationService(const Data::GameEvents& events,
                                         const Data::EventStationSettings& settings)
    : m_GameEventsData(&events), m_Settings(&settings) {}

// The repair comes after loading because it compares the loaded orders with the goods of the
// attached calendar row.
void EventStationService::OnAwake() {
    Port<EventSource>::Provide(*this);
    Load();
    RepairEvent23();
}

void EventStationService::Start() {
    StartRoutine(WatchSessionsOnceLoaded());
}

// Waits for the level without blocking Start. When no session service exists by then, the routine
// ends and the daily resets are not hooked up.
Routine EventStationService::WatchSessionsOnceLoaded() {
    co_await Until([] { return ImportLevel::HasInstance() && ImportLevel::Instance()->IsLevelLoaded(); });
    if (!SessionService::HasInstance()) co_return;
    SessionService::Instance()->WatchSessions(*this,
                                              [this](const Session& session) { OnSessionStarted(session); });
}

void EventStationService::OnDestroy() {
    Singleton::OnDestroy();
}

// The daily limits are lifted only by a session that begins on a later day, so reopening the game
// on the same day does not renew them.
void EventStationService::OnSessionStarted(const Session& session) {
    if (!session.IsNextDaySession()) return;
    if (IsNullOrFinished(Event())) return;
    m_CurrentEvent->ResetMailboxGiftDailyRestrictions();
    m_CurrentEvent->ResetSpeeduperCounter();
}

bool EventStationService::OwnValleyReady() const {
    if (!ImportLevel::HasInstance() || !ImportLevel::Instance()->IsLevelLoaded()) return false;
    const auto& scene = Port<IGameScene>::Get();
    return scene && scene->IsOwnValley();
}

void EventStationService::Update() {
    const std::int64_t frame = Time::FrameCount();
    if (frame % kWorkFrames != 0) return;
    if (!OwnValleyReady()) return;
    Tick(frame % kStartFrames == 0);
}

void EventStationService::Tick(bool startAttempt) {
    // The flag is lowered before the signals are raised, so the end is announced once even though
    // the remaining time stays 0 on later ticks.
    if (m_WillFinishEvent && m_CurrentEvent && m_CurrentEvent->TimeUntilFinish() == 0) {
        m_WillFinishEvent = false;
        evEventFinished.RaiseGuarded();
        Service<EventStationNews>().evEventFinished.RaiseGuarded();
    }
    TryGeneratingOrdersAfterCooldown();
    SendMailboxGift();
    if (!m_ExpiredGarbageReplaced && m_CurrentEvent && m_CurrentEvent->IsFinished()) {
        ReplaceExpiredGarbage();
        // Set after the swap, so an exception in it leaves the flag down and the next tick tries
        // again.
        m_ExpiredGarbageReplaced = true;
    }
    // Last, so that the old event's end and its garbage are dealt with before a move to the next
    // event can begin in the same tick.
    if (startAttempt) TryStartingEvent();
}

// ---- Loading and saving

void EventStationService::Load() {
    m_CurrentEvent.reset();
    m_EventData = nullptr;
    try {
        if (!FileCrypt::Exists(Path())) return;
        auto event = FromJsonText<std::optional<GameEvent>>(FileCrypt::ReadAllText(Path()));
        if (!event) return;
        // Must precede the calendar lookup, which searches by the changed id.
        event->ChangeIDFrom12TO23();
        const int id = event->ID();
        const Data::GameEventItem* row =
            m_GameEventsData->FindFirst([id](const Data::GameEventItem& item) { return item.id == id; });
        if (!row) throw std::runtime_error(fmt::format("the calendar has no event {}", id));
        event->AttachData(*row);
        m_EventData = row;
        m_CurrentEvent = std::move(event);
        // An event that ran out while the game was closed has no time left here, so its end is not
        // announced after loading.
        m_WillFinishEvent = m_CurrentEvent->TimeUntilFinish() > 0;
        m_ExpiredGarbageReplaced = false;
    } catch (const std::exception& error) {
        Log::Warning("The event station starts without an event, since its save could not be read: {}",
                     error.what());
        m_CurrentEvent.reset();
        m_EventData = nullptr;
    }
}

void EventStationService::RepairEvent23() {
    if (IsNullOrFinished(Event()) || m_CurrentEvent->ID() != 23) return;
    const std::vector<std::string>& eventGoods = m_CurrentEvent->Item().eventGoods;
    for (const Order& order : m_CurrentEvent->Orders()) {
        for (const NKind& line : order.items()) {
            if (std::ranges::find(eventGoods, line.kind) != eventGoods.end()) continue;
            // One foreign good in one order is enough to drop the whole board. The return below
            // leaves both loops at once, because the list they walk has just been changed.
            m_CurrentEvent->ResetAllOrders();
            // Making orders can throw, for instance when the player's level has no promotion row.
            // The error is logged so that waking goes on, and a later tick makes another attempt.
            try {
                TryGeneratingOrdersAfterCooldown();
            } catch (const std::exception& error) {
                Log::Error("The orders of event 23 could not be made anew: {}", error.what());
            }
            return;
        }
    }
}

// An empty optional is written too, and Load accepts it as having no event.
void EventStationService::Save(const SerializationData& data) {
    FileCrypt::WriteAllText(Path(), ToJsonText(data));
}

void EventStationService::Clear() {
    FileCrypt::DeleteIfExists(Path());
    // The delegate holds pointers to the cleared event's row and level, so the next event has to
    // build its own.
    m_OrdersCreatorDelegate.reset();
    Load();
}

// ---- Events

void EventStationService::TryStartingEvent() {
    if (m_StartingEvent) return;
    // Stays raised while the story dialog is open, which keeps the attempts of later ticks from
    // opening a second one. StartEvent lowers it.
    m_StartingEvent = true;
    const Data::GameEventItem* next = m_GameEventsData->FindEventItem(Now());
    // The calendar may still return the event that the player already has, and this keeps it from
    // being started over at level 1.
    if (next && m_CurrentEvent && next->id == m_CurrentEvent->ID()) next = nullptr;
    if (next && PlayerLevel() < next->minUserLevel) next = nullptr;
    if (!next) {
        m_StartingEvent = false;
        return;
    }
    if (!m_CurrentEvent) {
        StartEvent(*next);
        return;
    }
    const Handle<BaseDialog> story = DialogManager::Open(ShowQuestStoryDialog{
        {"left coon_joy event_migrate0", "left coon_joy event_migrate1", "left coon_joy event_migrate2"}});
    auto* dialog = dynamic_cast<StoryDialog*>(story.Get());
    if (!dialog) {
        // Without the story the move goes on at once, so that the new event is not held up for ever.
        MigrateEvent(*next);
        return;
    }
    dialog->evStoryDidFinish.Connect(*this, [this, next] { MigrateEvent(*next); });
}

void EventStationService::StartEvent(const Data::GameEventItem& data) {
    m_EventData = &data;
    const Data::EventStationSettingsItem& settings = Settings();
    m_CurrentEvent = GameEvent::Create(data, 1, {}, settings.ordersCount, settings.orderCooldown);
    // Saved once the new event is in place and before listeners hear of it.
    if (GameStateService::HasInstance()) GameStateService::Instance()->SaveGameLocal(SaveFlags::ALL);
    m_StartingEvent = false;
    m_WillFinishEvent = true;
    m_ExpiredGarbageReplaced = false;
    evEventStarted.RaiseGuarded();
    Service<EventStationNews>().evEventStarted.RaiseGuarded();
}

// ---- Orders

std::vector<Order> EventStationService::CreateOrders(int count, int level) {
    // A copy, because shuffling works in place and the settings row must keep its order.
    std::vector<std::string> labels = Settings().ordersLabels;
    Service<Random>().Shuffle(labels);
    if (!m_OrdersCreatorDelegate)
        m_OrdersCreatorDelegate.emplace(*m_EventData, level, Settings(), FestivalItems());
    return FestivalOrdersCreator::CreateOrders(count, labels, *m_OrdersCreatorDelegate);
}

bool EventStationService::TryGeneratingOrdersAfterCooldown() {
    if (IsNullOrFinished(Event())) return false;
    GameEvent& event = *m_CurrentEvent;
    const int free = event.MaxOrdersCount() - static_cast<int>(event.Orders().size());
    if (free <= 0 || event.TimeUntilNewOrder() > 0) return false;
    // Whole cooldowns that have passed, capped by the free slots. With 3 slots, 1 order and a
    // cooldown of 600, a wait of 1500 gives 2 due and 2 free, so 2 orders; a wait of 3100 gives 5
    // due but still 2 orders. A cooldown of 0 fills every free slot.
    const int due =
        event.CooldownDuration() > 0 ? event.TimeSinceCooldownStart() / event.CooldownDuration() : free;
    const int count = std::min(due, free);
    if (count <= 0) return false;
    std::vector<Order> orders = CreateOrders(count, event.Level());
    if (orders.empty()) {
        Log::Error("TryGeneratingOrderAfterCooldown: failed to generate a new order");
        return false;
    }
    for (Order& order : orders) event.AddOrder(std::move(order), false);
    evOrderGenerated.RaiseGuarded();
    return true;
}

void EventStationService::SendOrder(const Order& order, const FloatFrom& from) {
    if (IsNullOrFinished(Event())) throw GameEventNotStartedException();
    Player& player = ThePlayer();
    if (!order.IsFulfilled(player.GetStorage())) throw std::invalid_argument("Not fulfilled order");
    // A refusal here leaves the event untouched, since the order is removed and the reward paid
    // only after the goods are taken.
    if (!player.TakeOrShowMissing(order.items(), Visualize::No)) return;
    // A copy: `order` may be one of the event's own, which sending erases.
    const Order sent = order;  // NOLINT(performance-unnecessary-copy-initialization)
    m_CurrentEvent->SendOrder(sent);
    player.AddResources(sent.reward(), Visualize::No);
    if (const auto& fade = FadeAway::Instance()) {
        fade->Resource(sent.items(), true, from);
        fade->Resource(sent.reward(), false, from);
    }
    ActionBus::Report(QuestAction::AC_DO_ORDER, kBuildingKind);
}

bool EventStationService::TrySpeedingUpOrderCreation(const NKind& price) {
    if (IsNullOrFinished(Event())) throw GameEventNotStartedException();
    GameEvent& event = *m_CurrentEvent;
    if (std::ssize(event.Orders()) >= event.MaxOrdersCount()) return false;
    // The order is made before the price is taken, so a failure to make one costs the player
    // nothing.
    std::vector<Order> orders = CreateOrders(1, event.Level());
    if (orders.empty()) return false;
    if (!ThePlayer().TakeOrShowMissing(price, Visualize::Yes)) return false;
    const bool gold = price.kind == "Gold";
    if (gold && GoldLogger::HasInstance()) {
        GoldLogger::Instance()->LogSpeedup(price.count, fmt::format("event_{0}", event.ID()));
    }
    event.AddOrder(std::move(orders.front()), !gold);
    ActionBus::Report(QuestAction::AC_SPEEDUP_ORDER_CD, "");
    return true;
}

void EventStationService::TakeLevelReward() {
    if (!m_CurrentEvent || !m_CurrentEvent->IsPendingRewardPickup()) {
        throw std::logic_error("OnTakeRewardButtonClick called but event is not pending for reward pickup");
    }
    GameEvent& event = *m_CurrentEvent;
    // The log entry carries the level before the raise, while the action reported at the end
    // carries the level after it. The reward is likewise read before the raise, because LevelUp
    // changes the level it belongs to.
    const Player::GoldLoggerContext context{
        .Action = "event_levelup", .Negate = false, .Arg = {std::to_string(event.ID()), event.Level()}};
    ThePlayer().AddResources(event.LevelupReward(), Visualize::Yes, context);
    event.LevelUp();
    ActionBus::Report(QuestAction::AC_GET_EVENT_LEVEL, std::to_string(event.Level()));
}

// ---- Mail gifts

void EventStationService::SendMailboxGift() {
    if (IsNullOrFinished(Event())) return;
    const auto gift = m_CurrentEvent->PrepareMailboxGift();
    if (!gift) return;
    const Handle<MailboxService>& mailbox = MailboxService::Instance();
    if (!mailbox) return;
    mailbox->AddGift(UserId(gift->second, UserId::kNpcNetwork), gift->first,
                     MailboxService::GiftDestination::Mailbox);
    // Marked as sent only after the mailbox has received it. Without a mailbox the method returns
    // earlier, and the gift is prepared again on a later tick.
    m_CurrentEvent->OnSendMailboxGift();
}

}  // namespace quoffles::EventStation
