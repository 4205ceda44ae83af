/*
 * Moves the player between valleys and keeps the day's count of paid journeys. BeginJourney and
 * ContinueJourney fetch a random valley and pass it to TravelFarm, which swaps it in, counts it
 * with the trader and switches the scene; VisitGuest does its own swap and leaves the trader's
 * count alone. They are coroutines that touch the shared state only after their fetch has
 * succeeded. The first session of a new day resets both the journey count and the trader.
 */
#include "features/travel/travelling.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/session/session_service.h"
#include "core/storage/istorage.h"
#include "core/values/kinds.h"
#include "core/values/not_enough_resources.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "features/travel/friend_level_provider.h"
#include "features/travel/travel_offers.h"
#include "sdk/facade/corvane.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {
namespace {

constexpr char kNoFarm[] = "Friend level provider failed to fetch a farm";

Player& ThePlayer() {
    if (!Player::HasInstance()) throw std::logic_error("There is no player to travel");
    return *Player::Instance();
}

}  // namespace

Travelling::Travelling(IStorage& storage, IFriendLevelProvider& provider, Backpack& backpack,
                       const Data::TravelOffersData& offers)
    : m_Storage(&storage),
      m_FriendLevelProvider(&provider),
      m_Offers(std::make_unique<TravelOffers>(backpack, offers)),
      m_Travels(std::in_place, storage, kTravelsKey, 0) {}

// Defined here because the header only forward-declares TravelOffers, and unique_ptr needs the
// complete type to delete it.
Travelling::~Travelling() = default;

void Travelling::Start() {
    // Without a session service nothing is watched, and the daily reset never comes through here.
    if (const auto& sessions = SessionService::Instance())
        sessions->WatchSessions(*this, [this](const Session& session) { OnSessionStarted(session); });
}

void Travelling::OnSessionStarted(const Session& session) {
    const bool nextDay = session.IsNextDaySession();
    Corvane::SendEvent("TravellingOnSessionStart", {{"isNextDay", nextDay ? "true" : "false"}});
    if (!nextDay) return;
    m_Travels->Set(0);
    m_Offers->ResetForNextDay();
}

int Travelling::KCalsRequiredForTraveling() const {
    // A negative count would turn into a huge index and pick the dearest price, so it is raised to
    // 0 first. With 0 travels the price is 1, with 4 it is 8, and with 30 the index stops at 24,
    // which gives 200.
    const int travels = std::max(0, m_Travels->Value());
    return kRequiredProvision[std::min<std::size_t>(travels, kRequiredProvision.size() - 1)];
}

Task<std::shared_ptr<Level>> Travelling::FetchRandomLevel() {
    std::shared_ptr<Level> level = co_await m_FriendLevelProvider->GetRandomFriendLevel();
    if (!level) throw std::runtime_error(kNoFarm);
    co_return level;
}

Task<> Travelling::BeginJourney() {
    // Fixed before the wait, so the price checked at the start is the one paid even if the count
    // is reset meanwhile.
    const int cost = KCalsRequiredForTraveling();
    if (ThePlayer().Kcal().Value() < cost) throw NotEnoughResourcesException(NKind(Kinds::kKcal, cost));
    // What was visited before stays until the new valley is there, so a failed journey changes nothing.
    std::shared_ptr<Level> level = co_await FetchRandomLevel();
    // Looked up again, since the player seen before the wait may no longer be the current one.
    Player& player = ThePlayer();
    // The kcal may have gone while the valley came.
    if (player.Kcal().Value() < cost) throw NotEnoughResourcesException(NKind(Kinds::kKcal, cost));
    player.Kcal().Dec(cost);
    m_Travels->Inc();
    ActionBus::Report(QuestAction::AC_GO_TRAVEL, {}, 1);
    m_Guest.reset();
    TravelFarm(std::move(level));
}

Task<> Travelling::ContinueJourney() {
    std::shared_ptr<Level> level = co_await FetchRandomLevel();
    // Cleared only once the valley is there, and before the switch, so that GetOffer treats the
    // new valley as a random one.
    m_Guest.reset();
    TravelFarm(std::move(level));
}

void Travelling::TravelFarm(std::shared_ptr<Level> level) {
    if (!level) throw std::invalid_argument(kNoFarm);
    // Going from A to B to C, this holds A while B is current, then lets go of A and holds B.
    m_LeavingLevel = std::exchange(m_FriendLevel, std::move(level));
    ActionBus::Report(QuestAction::AC_VISIT_TRAVEL_FRIEND, {}, 1);
    // Work still under way in the valley being left comes to nothing there.
    ThePlayer().FriendFarmActionPoints().Set(kFriendFarmActionPoints, 0);
    m_Offers->NextFarmVisited();
    SceneDirector::Instance()->SwitchToScene(SceneDirector::SCENE_FRIEND_FARM, false);
}

// The guest is taken by value, so the coroutine owns a copy that outlasts the wait.
Task<> Travelling::VisitGuest(quoffles::Guest guest) {
    std::shared_ptr<Level> level = co_await m_FriendLevelProvider->GetFriendLevel(guest.id);
    if (!level) {
        throw std::runtime_error(fmt::format("Friend level provider failed to fetch a farm for user {}_{}",
                                             guest.id.network, guest.id.id));
    }
    // Only a valley that has come counts as a visit; until then the trip in progress is left alone.
    const auto& slots = Port<GuestHouseVisits>::Get();
    // Empty without guest houses or when they give no points for this guest; the visit then gets
    // the 5 points of a journey.
    const std::optional<int> points = slots ? slots->SlotActionPoints(guest.id) : std::nullopt;
    m_Guest = guest;
    m_LeavingLevel = std::exchange(m_FriendLevel, std::move(level));
    ActionBus::Report(QuestAction::AC_VISIT_TRAVEL_FRIEND, {}, 1);
    if (const auto& owner = m_FriendLevel->Owner(); owner && slots) {
        // The owner stored in the fetched level replaces what the caller passed, and the slot is
        // given the same data.
        m_Guest = Guest::FromLevelOwner(*owner);
        slots->UpdateGuest(*m_Guest);
    }
    ThePlayer().FriendFarmActionPoints().Set(points.value_or(kFriendFarmActionPoints), 0);
    SceneDirector::Instance()->SwitchToScene(SceneDirector::SCENE_FRIEND_FARM, false);
}

std::optional<TravelOffer> Travelling::GetOffer() {
    // A null guest tells the trader that this is a random valley. Asking uses up the visit's trade
    // position, so a second call may answer differently.
    return m_Offers->GetTravelOffer(ThePlayer().Kcal().Value(), m_Guest ? &m_Guest->id : nullptr);
}

}  // namespace quoffles
