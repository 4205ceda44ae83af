// The whole valley on the game server: the periodic save and the save under a given identity.

#include <fmt/core.h>

#include "core/identity/user_profile.h"
#include "engine/base/port.h"
#include "engine/base/text.h"
#include "engine/data/json_members.h"
#include "save/game_state/farm_ports.h"
#include "save/game_state/game_state_service.h"
#include "save/remote/connection_links.h"
#include "save/remote/remoting_api.h"
#include "sdk/facade/corvane.h"

namespace quoffles {
namespace {

constexpr std::string_view kHigherLevelOnServer = "client user level incorrect";
constexpr int kEarlySaveDelay = 10;

// Only a server refusal whose text equals this one exactly counts; the same words in another
// exception type do not.
bool IsHigherLevelRefusal(const std::exception& error) {
    return dynamic_cast<const RemotingAPI::ServerRefusal*>(&error) && error.what() == kHigherLevelOnServer;
}

}  // namespace

// ---- The periodic save

void GameStateService::Update() {
    const int now = GetTime();
    // 0 means that no save has been timed yet, so the first frame only starts the interval.
    if (m_LastTimeSave == 0) m_LastTimeSave = now;
    // With the last save at 100, the next is due from 280 on. If it may not run then, the time
    // stays as it is, and the save starts in the first frame that allows it.
    if (now - m_LastTimeSave < AutoSaveTimeInterval || !MayRunPeriodicSave()) return;
    StartTask(SaveGameRemote(SaveFlags::ALL, /*changeUser=*/false, /*handleHigherLevelReplacement=*/true));
    // Counted from the start of the save, not its end, so the next frame does not start a second
    // one.
    m_LastTimeSave = now;
}

bool GameStateService::MayRunPeriodicSave() const {
    const auto& home = Port<HomeValley>::Get();
    return m_PeriodicalSaveMonitor == 0 && home && home->IsHomeValleyLoaded();
}

void GameStateService::NeedEarlySave() {
    // At 500 this sets 330, so the 180 s are over at 510.
    m_LastTimeSave = GetTime() - (AutoSaveTimeInterval - kEarlySaveDelay);
}

// ---- Sending

Task<bool> GameStateService::SaveGameRemote(SaveFlags flags, bool changeUser,
                                            bool handleHigherLevelReplacement) {
    // During an admin login the valley in memory is another player's, and sending it would store
    // it under the device's own identity.
    if (!SaveEnabled || !IsBlank(m_AdminLogin)) co_return false;
    RemoteFarmSerializationData record;
    try {
        record = GetSaveData(flags, /*local=*/false, /*remote=*/true);
    } catch (const std::exception& error) {
        const std::string text = std::string("[ERROR] SaveGameRemote: GetSaveData failed ") + error.what();
        Corvane::ReportError("SaveGame", text, std::current_exception());
        // Nothing was sent, so this failure stays away from the connection link, which is created
        // only below.
        co_return false;
    }

    ConnectionLink link;
    bool higherLevelOnServer = false;
    try {
        co_await SaveFarmOnServer(std::move(record), changeUser, AuthInfo::Load(), /*replaceAuthData=*/true);
        co_return true;
    } catch (const TaskCancelled&) {
        // Only the service's end stops a save quietly; a time-out is a failure like any other.
        if (IsDestroyed()) throw;
    } catch (const std::exception& error) {
        // Remembered in a flag because the exception is gone after its handler, and a time-out has
        // to reach the same failure path below.
        higherLevelOnServer = IsHigherLevelRefusal(error);
    }
    link.Failed();
    if (higherLevelOnServer && handleHigherLevelReplacement) {
        AuthInfo auth = AuthInfo::Load();
        // With the id cleared, the farm in the reply no longer matches the stored identity, so the
        // unforced check offers it instead of returning early. Until an id is stored again,
        // periodic saves send nothing.
        auth.farmId.clear();
        auth.Save();
        StartTask(CheckRemoteFarm(/*force=*/false, /*checkLevel=*/0));
    }
    co_return false;
}

Task<std::string> GameStateService::SaveFarmOnServer(RemoteFarmSerializationData data, bool changeUser,
                                                     AuthInfo auth, bool replaceAuthData) {
    if (IsBlank(auth.farmId) && !changeUser) co_return std::string();
    try {
        std::string text = ToJsonText(data);
        const RemotingAPI::ServerResponseData reply =
            changeUser ? co_await RemotingAPI::ChangeValleyUser(auth, std::move(text))
                       : co_await RemotingAPI::SaveUserValley(auth, std::move(text));
        // `auth` is this coroutine's own copy, so a caller learns of a new id only from the stored
        // identity or the returned value. An admin logout passes false, which keeps the viewed
        // player's id from replacing the device's own.
        if (replaceAuthData && !IsBlank(reply.user_id) && reply.user_id != auth.farmId) {
            auth.farmId = reply.user_id;
            auth.Save();
            InitProfileData(auth);
        }
        co_return reply.user_id;
    } catch (const TaskCancelled& error) {
        if (IsDestroyed()) throw;
        ReportFailedSave(error, changeUser);
        throw;
    } catch (const std::exception& error) {
        ReportFailedSave(error, changeUser);
        throw;
    }
}

// Call it only from a catch block, since std::current_exception() is null elsewhere. The level in
// the text is the local valley's, or 0 without a describer.
void GameStateService::ReportFailedSave(const std::exception& error, bool changeUser) const {
    std::string text;
    if (IsHigherLevelRefusal(error)) {
        const auto& describer = Port<FarmDescriber>::Get();
        RemoteFarmSerializationData::Descriptor desc;
        if (describer) describer->DescribeFarm(desc);
        text = fmt::format("ERROR: Replacing higher level with {0}. ChangeUser = {1}", desc.level,
                           changeUser ? "True" : "False");
    } else {
        text = std::string("[ERROR] SaveFarmOnServer: ") + error.what();
    }
    Corvane::ReportError("ServerError", text, std::current_exception());
}

// The crash id is not taken from `auth`; callers store the identity before they call this.
void GameStateService::InitProfileData(const AuthInfo& auth) {
    Corvane::SetCrashMetadata("UserID", Utils::GetFullUserProfileId());
    UpdateQuofflesUserProfileAttributes(auth);
}

}  // namespace quoffles
