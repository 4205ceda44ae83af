// The player's farms on the game server: the check that finds another, keeping the local one, and switching
// to the found one.

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/analytics/halvorn_analytics.h"
#include "core/clock/game_clock.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/base/text.h"
#include "engine/data/json_members.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "save/container/transaction.h"
#include "save/game_state/farm_ports.h"
#include "save/game_state/game_state_service.h"
#include "save/game_state/save_participants.h"
#include "save/remote/external_payments.h"
#include "save/remote/remoting_api.h"
#include "sdk/facade/corvane.h"
#include "sdk/facade/game_services.h"

namespace quoffles {
namespace {

constexpr std::string_view kNicknameKey = "nickname";
constexpr std::string_view kTriedInteractiveSignInKey = "kTriedInteractiveSignIn";
constexpr std::string_view kSignInLoggedKey = "kGameCenterAuthentificated";
// Loading it as the only scene restarts the game from the save.
constexpr const char* kRestartScene = "Scenes/restart";
// What the platform answers for a player it cannot name.
constexpr std::array<std::string_view, 3> kNoPlayerIds = {"1000", "UnknownID",
                                                          "Unavailable Player Identification"};

/// Counts a keep or a switch for as long as it runs.
class Monitor {
public:
    explicit Monitor(int& count) : m_Count(count) { ++m_Count; }
    ~Monitor() { --m_Count; }
    Monitor(const Monitor&) = delete;
    Monitor& operator=(const Monitor&) = delete;

private:
    int& m_Count;
};

/// Clears the flag however the flow ends.
class Busy {
public:
    explicit Busy(bool& flag) : m_Flag(flag) { m_Flag = true; }
    ~Busy() { m_Flag = false; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& m_Flag;
};

bool IsValidDoubleGoldPack(const std::optional<int>& number) {
    return !number || (*number >= 1 && *number <= 6);
}

/// What a switch changes besides the save texts, so that a failed one can put it back.
struct LocalFarm {
    AuthInfo auth;
    std::optional<std::string> nickname;
    std::optional<int> doubleGoldPack;
    int timeOffset = 0;

    static LocalFarm Take(AuthInfo auth) {
        const Preferences& preferences = Service<Preferences>();
        LocalFarm local{.auth = std::move(auth), .timeOffset = Utils::GetServerTimeOffset()};
        if (preferences.Has(kNicknameKey)) local.nickname = preferences.GetString(kNicknameKey);
        if (const auto& pack = Port<DoubleGoldPack>::Get())
            local.doubleGoldPack = pack->GetDoubleGoldPackNumber();
        return local;
    }

    void PutBack() const {
        auth.Save();
        Preferences& preferences = Service<Preferences>();
        if (nickname) {
            preferences.SetString(kNicknameKey, *nickname);
        } else {
            preferences.Remove(kNicknameKey);
        }
        if (const auto& pack = Port<DoubleGoldPack>::Get()) pack->SetDoubleGoldPackNumber(doubleGoldPack);
        if (Utils::GetServerTimeOffset() != timeOffset) Utils::SetServerTimeOffset(timeOffset);
    }
};

}  // namespace

// ---- The check

Task<> GameStateService::CheckRemoteFarm(bool force, int checkLevel) {
    try {
        AuthInfo auth = AuthInfo::Load();
        if (!IsBlank(m_AdminLogin)) checkLevel = 0;
        // The web-shop payments come with the reply. A game without their handler has none to take, which
        // is no error.
        const bool withPayments = static_cast<bool>(Port<RemotingAPI::ExternalPayments>::Get());
        const RemotingAPI::ServerResponseData reply =
            co_await RemotingAPI::FetchUserValley(auth, withPayments);
        if (Utils::GetTimeInitializationStatus() ==
            Utils::TimeInitializationStatus::InitializedWithDeviceTime)
            Utils::AnchorToServerTime(reply.server_ts);

        auth = AuthInfo::Load();
        if (reply.user_id == auth.farmId && reply.device_id == auth.deviceId && !force && checkLevel == 0)
            co_return;

        if (IsBlank(reply.data)) {
            if (!IsBlank(auth.farmId)) {
                Log::Info("Will change USER_ID {} for account {}", reply.user_id,
                          auth.AccountId().value_or(""));
                co_await KeepCurrentValley();
            } else {
                auth.farmId = reply.user_id;
                auth.Save();
                InitProfileData(auth);
            }
            co_return;
        }

        const auto farm = FromJsonText<std::optional<RemoteFarmSerializationData>>(reply.data);
        if (!farm || farm->desc.level == 0) co_return;
        const PreviousValley found{*farm, reply.user_id, reply.device_id};
        if (reply.user_id != auth.farmId || reply.device_id != auth.deviceId || force) {
            m_PreviousValleyFound.Raise(found);
        } else if (checkLevel >= 1 && farm->desc.level > checkLevel) {
            // The server's copy of this very farm is ahead: keeping the local one binds it anew.
            auth.farmId.clear();
            auth.Save();
            m_PreviousValleyFound.Raise(found);
        }
    } catch (const TaskCancelled&) {
        if (IsDestroyed()) throw;
        Log::Error("Something is wrong with Fetching User Valley: {0}", "The request timed out");
    } catch (const std::exception& error) {
        Log::Error("Something is wrong with Fetching User Valley: {0}", error.what());
    }
}

// ---- Signing in

void GameStateService::AuthentificateSocialAndThenCheckFarm(int checkLevel, bool silent) {
    if (m_SocialAuthentificationInProgress) return;
    StartTask(AuthentificateThenCheck(checkLevel, silent));
}

Routine GameStateService::AuthentificateThenCheck(int checkLevel, bool silent) {
    const Busy busy(m_SocialAuthentificationInProgress);
    try {
        bool ok = co_await SocialAuthentificate();
        Preferences& preferences = Service<Preferences>();
        if (!preferences.Has(kSignInLoggedKey)) {
            preferences.SetInt(kSignInLoggedKey, 1);
            if (ok) {
                if (const auto analytics = HalvornAnalytics::Instance())
                    analytics->SendFact("A_game_center_logged_in");
            }
        }
        if (silent && !ok && !preferences.Has(kTriedInteractiveSignInKey)) {
            preferences.SetInt(kTriedInteractiveSignInKey, 1);
            ok = co_await SocialAuthentificate();
        }
        if (ok) UpdateSocialIdentity();
    } catch (const TaskCancelled&) {
        throw;
    } catch (const std::exception&) {
        Corvane::ReportError(std::current_exception(), "GameStateService -> AuthSocial");
    }
    co_await CheckRemoteFarm(/*force=*/false, checkLevel);
}

void GameStateService::UpdateSocialIdentity() {
    const GameServices& services = Service<GameServices>();
    const std::string& id = services.UserId();
    if (std::ranges::find(kNoPlayerIds, id) == kNoPlayerIds.end()) {
        AuthInfo auth = AuthInfo::Load();
        if (IsBlank(auth.socialId)) {
            auth.socialId = id;
            auth.Save();
        }
    }
    Preferences& preferences = Service<Preferences>();
    if (IsBlank(m_AdminLogin) && AuthInfo::Load().socialId == id &&
        preferences.GetString(kNicknameKey) != services.UserName()) {
        preferences.SetString(kNicknameKey, services.UserName());
    }
}

Task<bool> GameStateService::SocialAuthentificate() {
    const Promise<bool> answer;
    Corvane::SocialAuthenticate([answer](bool success) {
        Log::Info("SocialAuthentificate: Status = {0}; Error = {1}", success ? "True" : "False",
                  success ? "" : "not signed in");
        answer.Resolve(success);
    });
    co_return co_await answer.GetTask();
}

void GameStateService::SocialSignOut() {
    Corvane::ReportError("GooglePlayService", "Try to SignOut!");
}

// ---- Keeping

Task<bool> GameStateService::KeepCurrentValley() {
    const Monitor monitor(m_PeriodicalSaveMonitor);
    co_return co_await SaveGameRemote(SaveFlags::ALL, /*changeUser=*/true,
                                      /*handleHigherLevelReplacement=*/false);
}

// ---- Switching

Task<bool> GameStateService::SwitchToValley(PreviousValley valley) {
    const Monitor monitor(m_PeriodicalSaveMonitor);
    const AuthInfo previous = AuthInfo::Load();
    AuthInfo auth = previous;
    auth.farmId = valley.farmId;
    if (auth.deviceId != valley.deviceId) {
        // The server binds the found farm to this device and account first; without that, nothing more.
        try {
            const std::string bound = co_await SaveFarmOnServer(valley.farm, /*changeUser=*/true, auth,
                                                                /*replaceAuthData=*/true);
            // The reply's id is the farm's from now on, also when it is the one that was found.
            if (!IsBlank(bound)) auth.farmId = bound;
        } catch (const TaskCancelled&) {
            if (IsDestroyed()) throw;
            co_return false;
        } catch (const std::exception&) {
            co_return false;
        }
    }
    auth.Save();
    AdoptFarm(valley.farm, auth, previous);
    co_return true;
}

void GameStateService::AdoptFarm(const RemoteFarmSerializationData& farm, const AuthInfo& auth,
                                 const AuthInfo& previous) {
    const LocalFarm local = LocalFarm::Take(previous);
    try {
        const RemoteFarmSerializationData::Descriptor& desc = farm.desc;
        if (!desc.nickname.empty()) Service<Preferences>().SetString(kNicknameKey, desc.nickname);
        if (desc.x2packnum != 0) {
            if (!IsValidDoubleGoldPack(desc.x2packnum)) {
                throw std::out_of_range(
                    fmt::format("No double-gold pack has the number {}", desc.x2packnum.value_or(0)));
            }
            if (const auto& pack = Port<DoubleGoldPack>::Get()) pack->SetDoubleGoldPackNumber(desc.x2packnum);
        }
        Utils::SetServerTimeOffset(desc.time_offset);
        InitProfileData(auth);
        ReplaceCurrentFarmDataFiles(farm);
    } catch (const std::exception& error) {
        Log::Error("The found valley could not be adopted: {}", error.what());
        Guarded([&] {
            local.PutBack();
            InitProfileData(previous);
        });
        throw;
    }
    // The texts on the disk are the found valley's now, and what is still in memory must not overwrite them:
    // the container is sealed, and this service collects nothing more.
    SaveEnabled = false;
    Service<Scenes>().LoadSingle(kRestartScene);
}

void GameStateService::ReplaceCurrentFarmDataFiles(const RemoteFarmSerializationData& farm) {
    if (FS::Transaction::IsOpen()) FS::Transaction::End();
    FS::Transaction::Begin(/*clearAll=*/true);
    try {
        Service<SaveParticipants>().Replace(farm);
        if (!FS::Transaction::End()) throw std::runtime_error("The found valley could not be written");
    } catch (...) {
        // Every entry as it was last committed: the local valley's.
        if (FS::Transaction::IsOpen()) FS::Transaction::Cancel();
        FS::Transaction::Begin();
        throw;
    }
    // Whatever still runs, inside this service or not (the gold log, a purchase, a pause), writes nothing
    // over the found valley until the restart lifts the seal.
    FS::Transaction::Seal();
}

}  // namespace quoffles
