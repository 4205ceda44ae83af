/*
 * Keeps the local competition in step with the server. InitCompetitions asks for the player's
 * group, joins another when none is running, and stores the times; InitCompetitionLoop turns those
 * times into a state and starts a loop that ticks once a second. When a competition or cooldown
 * ends, the loop clears the request delays and, unless the dialog is visible, runs
 * InitCompetitions again. The delays are set before a request goes out, so failed requests are
 * held back as well.
 */
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/identity/auth_info.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "features/tailor/tailor_competitions_service.h"
#include "objects/hedgehog/hedgehog.h"
#include "save/game_state/game_state_service.h"
#include "save/remote/remoting_api.h"
#include "sdk/facade/game_services.h"

// The exchanges with the game server: joining a group, its rating and the best of all, the yarn sent, and
// the loop that follows a competition to its end.
namespace quoffles::TailorCompetitions {
namespace {

// The server's reasons are told apart only by the text of the exception, so the searched constants
// must match its wording.
bool Mentions(const std::exception& error, std::string_view text) {
    return std::string_view(error.what()).find(text) != std::string_view::npos;
}

}  // namespace

// An admin login takes precedence, so the requests then act for that player and not for the saved
// identity.
AuthInfo TailorCompetitionsService::GetAuthInfo() {
    if (const auto& state = GameStateService::Instance(); state && !state->AdminLogin().empty()) {
        return AuthInfo::FromUserID(state->AdminLogin());
    }
    return AuthInfo::Load();
}

// A clothes type that is not worn is sent as an empty string.
RemotingAPI::Outfit TailorCompetitionsService::CurrentOutfit() {
    RemotingAPI::Outfit outfit;
    if (const auto& hedgehog = Hedgehog::Instance()) {
        outfit.vest = hedgehog->GetClothes(Data::ClothesType::Vest).value_or("");
        outfit.hat = hedgehog->GetClothes(Data::ClothesType::Hat).value_or("");
        outfit.boots = hedgehog->GetClothes(Data::ClothesType::Boots).value_or("");
    }
    return outfit;
}

Task<TailorCompetition> TailorCompetitionsService::RequestTeamInfo() {
    co_return co_await RemotingAPI::TailorsCopmetitionGetTeamInfo(GetAuthInfo());
}

Task<TailorCompetition> TailorCompetitionsService::RequestJoin() {
    const GameServices& services = Service<GameServices>();
    // Level 1 stands in while there is no player; the name below stays empty unless the user is
    // signed in to the game services.
    const int level = Player::Instance() ? Player::Instance()->Level() : 1;
    co_return co_await RemotingAPI::JoinTailorsCopmetition(
        GetAuthInfo(), level, services.IsAuthenticated() ? services.UserName() : "", CurrentOutfit());
}

Task<std::vector<TailorCompetitor>> TailorCompetitionsService::RequestGlobalRating() {
    co_return SortedByYarn(co_await RemotingAPI::TailorCompetitionGetGlobalRating(GetAuthInfo()));
}

// Narrows the competition on the client by a margin at both ends, so it stops before the server
// does and starts again after it. With a delay of 5, a finish at 1000 is kept as 995 and a next
// start at 2000 as 2005.
void TailorCompetitionsService::SetTimes(const TailorCompetition& competition) {
    m_ServerCompetitionFinishTime = competition.competitionFinishTime - CLIENT_SYNC_DELAY;
    m_ServerNextCompetitionTime = competition.nextCompetitionStartTime + CLIENT_SYNC_DELAY;
}

// Runs in two steps: ask for the current group, then join only if it has finished or the player
// has none. force skips the delay check and nothing else.
Task<> TailorCompetitionsService::InitCompetitions(bool force) {
    if (!force && m_NextInitDelay > Now()) co_return;
    m_WaitNetworkingInit = true;
    // The group's delay is set too, because this request already brings the group's rating.
    m_NextInitDelay = m_NextGroupDelay = Now() + SERVER_REQUEST_DELAY;
    std::optional<TailorCompetition> group;
    bool startRequired = true;
    try {
        group = co_await RequestTeamInfo();
        SetTimes(*group);
        // Judged by the times stored just above, so SetTimes has to come first.
        if (CurrentCompetitionTimeLeft() > 0) {
            InitOnlineCompetition(*group);
            startRequired = false;
        }
    } catch (const TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error("Error in tailor comp RequestTeamInfo: {0}", error.what());
        // Only the "not found" answer leads on to joining. After any other error it is unknown
        // whether a group exists, so no join is attempted.
        if (!Mentions(error, kNotFoundInUser)) {
            startRequired = false;
            // The saved times drive the state until the server answers.
            InitCompetitionLoop();
        }
    }
    if (!startRequired) {
        // After a failed request m_NeedNetworkingInit is left as it was; only the success path
        // through InitOnlineCompetition has cleared it.
        m_WaitNetworkingInit = false;
        Changed();
        co_return;
    }
    try {
        const TailorCompetition joined = co_await RequestJoin();
        SetTimes(joined);
        // An empty id means that nothing could be joined now, so the last group is settled and the
        // wait for the next start begins.
        if (joined.id.empty()) {
            if (group && !m_RewardsReceived) {
                // With a finish at 1000 and a rating update at 900, the result is still open and a
                // later check is scheduled; with an update at 1000 or after, the rewards are
                // handed out at once.
                if (group->competitionFinishTime > group->globalRatingUpdate) {
                    // The server has not rated the finished competition yet.
                    m_ForceUpdateTime = Now() + SERVER_REQUEST_DELAY;
                    UpdateHudElements();
                } else {
                    ProcessRewards(*group);
                }
            }
            if (group) ApplyCompetitionRating(group->users);
            m_NeedNetworkingInit = false;
            InitCompetitionLoop();
        } else if (CurrentCompetitionTimeLeft() > 0) {
            // The old group's rewards must come before the new competition: a new id runs
            // InitNewCompetition, which drops the orders and the chest progress and clears
            // m_RewardsReceived.
            if (!m_RewardsReceived && group) ProcessRewards(*group);
            InitOnlineCompetition(joined);
        } else {
            if (group) ApplyCompetitionRating(group->users);
            InitCompetitionLoop();
        }
    } catch (const TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error("Error in tailor comp RequestJoin(service init): {0}", error.what());
        // The retry is left to CheckForceUpdate, which the loop consults only during Cooldown.
        if (Mentions(error, kAlreadyExists)) {
            m_NeedNetworkingInit = false;
            m_ForceUpdateTime = Now() + kAlreadyExistsRetry;
        }
        if (group) ApplyCompetitionRating(group->users);
        InitCompetitionLoop();
    }
    m_WaitNetworkingInit = false;
    Changed();
}

void TailorCompetitionsService::InitOnlineCompetition(const TailorCompetition& competition) {
    SetTimes(competition);
    // Orders and progress are reset only for a new id, so fetching the same competition again
    // keeps what the player has done.
    if (competition.id != m_ServerCurrentCompetitionId) {
        m_ServerCurrentCompetitionId = competition.id;
        InitNewCompetition();
    }
    ApplyCompetitionRating(competition.users);
    UpdateHudElements();
    InitCompetitionLoop();
    m_NeedNetworkingInit = false;
}

void TailorCompetitionsService::InitNewCompetition() {
    m_Orders.clear();
    GenerateOrders(m_Info->ordersCount);
    m_TailorChestProgress = 0;
    m_OrderCoinSpeedupCount = 0;
    m_RewardsReceived = false;
}

void TailorCompetitionsService::ApplyCompetitionRating(const std::vector<TailorCompetitor>& users) {
    m_GroupRating = SortedByYarn(users);
}

// Derives the state from the stored times. If both have passed, the state is Undefined and no loop
// is started.
void TailorCompetitionsService::InitCompetitionLoop() {
    if (CurrentCompetitionTimeLeft() > 0) {
        m_CurrentState = TailorCompetitionState::Active;
    } else if (NextCompetitionTimeLeft() > 0) {
        m_CurrentState = TailorCompetitionState::Cooldown;
    } else {
        m_CurrentState = TailorCompetitionState::Undefined;
        return;
    }
    // At most one loop runs. One already running reads m_CurrentState on each tick and so picks up
    // the new state by itself.
    if (!m_Loop.IsRunning()) m_Loop = StartRoutine(CompetitionLoop());
}

Routine TailorCompetitionsService::CompetitionLoop() {
    for (;;) {
        // The wait stands outside the try, so whatever it throws ends the loop and is not logged
        // as a failed tick.
        co_await Seconds(1);
        bool fired = false;
        bool started = false;
        try {
            if (m_CurrentState == TailorCompetitionState::Active) {
                // Both checks are stored before they are combined; joined directly with ||, an
                // added order would keep the end from being checked in that tick.
                const bool orderAdded = CheckNextOrderCooldown();
                const bool ended = CheckCompetitionEnd();
                fired = orderAdded || ended;
            }
            // Not an else: a competition that ended just above has already moved to Cooldown and
            // is checked again in the same tick.
            if (m_CurrentState == TailorCompetitionState::Cooldown) {
                const bool forced = CheckForceUpdate();
                started = CheckNewCompetition();
                fired = fired || forced || started;
            }
            if (fired) {
                Changed();
                // force is false, yet an ended competition or cooldown gets through because
                // ResetDelays has zeroed the delay. A tick that only added an order leaves the
                // delay alone, so InitCompetitions may return at once.
                if (!m_DialogVisible) StartTask(InitCompetitions(false));
            }
        } catch (const std::exception& error) {
            Log::Error("TailorComp: the loop failed: {0}", error.what());
        }
        // The loop ends with its cooldown, and the next InitCompetitionLoop starts another. After
        // a forced update it goes on ticking idly in the Undefined state.
        if (started) co_return;
    }
}

void TailorCompetitionsService::ResetDelays() {
    // Zero lies before any current time, so the next request of each kind is let through.
    m_NextRatingDelay = m_NextGroupDelay = m_NextInitDelay = 0;
    m_NeedNetworkingInit = true;
}

bool TailorCompetitionsService::CheckCompetitionEnd() {
    if (CurrentCompetitionTimeLeft() > 0) return false;
    m_CurrentState = TailorCompetitionState::Cooldown;
    UpdateHudElements();
    Log::Info("TailorComp: competition ENDED");
    ResetDelays();
    return true;
}

bool TailorCompetitionsService::CheckForceUpdate() {
    // 0 means that no check is scheduled. The time is cleared below, so each scheduled check fires
    // once.
    if (m_ForceUpdateTime == 0 || ForceUpdateTimeLeft() >= 0) return false;
    Log::Info("TailorComp: force UPDATE");
    m_CurrentState = TailorCompetitionState::Undefined;
    m_ForceUpdateTime = 0;
    ResetDelays();
    return true;
}

bool TailorCompetitionsService::CheckNewCompetition() {
    if (NextCompetitionTimeLeft() >= 0) return false;
    Log::Info("TailorComp: cooldown ENDED");
    m_CurrentState = TailorCompetitionState::Undefined;
    ResetDelays();
    return true;
}

// Besides the delay, a competition must be running; afterwards GetGroupRating keeps answering with
// the last known rating.
bool TailorCompetitionsService::CanUpdateGroup() const {
    return CurrentCompetitionTimeLeft() > 0 && m_NextGroupDelay < Now();
}

bool TailorCompetitionsService::CanUpdateRating() const {
    return m_NextRatingDelay < Now();
}

// Answers from the stored rating when no request is due, and with nullopt when the request fails.
// A failure leaves the stored rating untouched.
Task<std::optional<std::vector<TailorCompetitor>>> TailorCompetitionsService::GetGroupRating() {
    if (!CanUpdateGroup()) co_return m_GroupRating;
    m_NextGroupDelay = Now() + SERVER_REQUEST_DELAY;
    try {
        const TailorCompetition group = co_await RequestTeamInfo();
        m_GroupRating = SortedByYarn(group.users);
        co_return m_GroupRating;
    } catch (const TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error("Error in tailor GetGroupRating: {0}", error.what());
    }
    co_return std::nullopt;
}

Task<std::optional<std::vector<TailorCompetitor>>> TailorCompetitionsService::GetGlobalRating(bool force) {
    if (!force && !CanUpdateRating()) co_return m_GlobalRating;
    // Set for forced requests as well, so a forced one also holds back the ordinary ones after it.
    m_NextRatingDelay = Now() + SERVER_REQUEST_DELAY;
    try {
        m_GlobalRating = co_await RequestGlobalRating();
        co_return m_GlobalRating;
    } catch (const TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error("Error in tailor GetGlobalRating: {0}", error.what());
    }
    co_return std::nullopt;
}

void TailorCompetitionsService::RequestChangeYarn() {
    // Started without waiting, so the caller goes on before the server has answered; errors end up
    // in the log.
    StartTask(SendChangeYarn());
}

Task<> TailorCompetitionsService::SendChangeYarn() {
    try {
        const TailorCompetition reply =
            co_await RemotingAPI::TailorsCopmetitionChangeYarn(GetAuthInfo(), YarnCount(), CurrentOutfit());
        // The competition may have changed while the reply was under way, so a rating belonging to
        // another id is dropped.
        if (reply.id == m_ServerCurrentCompetitionId) {
            m_GroupRating = SortedByYarn(reply.users);
            evChanged.RaiseGuarded();
        }
    } catch (const TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error("Error in tailor RequestChangeYarn: {0}", error.what());
    }
}

}  // namespace quoffles::TailorCompetitions
