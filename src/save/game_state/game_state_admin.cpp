// The admin's farm operations: a valley stored on the game server under a name and loaded back, and the
// login as another player, whose valley the game then shows without saving anything of it.

#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/base/text.h"
#include "engine/data/json.h"
#include "engine/data/json_members.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "save/game_state/admin_farm_notices.h"
#include "save/game_state/game_state_service.h"
#include "save/remote/remoting_api.h"
#include "sdk/admin/admin_service.h"

namespace quoffles {
namespace {

constexpr const char* kRestartScene = "Scenes/restart";
constexpr std::string_view kAdminLoginKey = "m_AdminLogin";

void Float(std::string_view text) {
    Log::Info("{}", text);
    if (const auto& notices = Port<AdminFarmNotices>::Get()) notices->Float(text);
}

void Alert(std::string message) {
    Log::Warning("{}", message);
    if (const auto& notices = Port<AdminFarmNotices>::Get()) notices->Alert(std::move(message));
}

void RequireAdmin() {
    if (!AdminService::HasInstance()) throw std::runtime_error("AdminFeatures have no instance!");
    if (!AdminService::Instance()->IsAdmin())
        throw std::runtime_error("Cant access admin tools without AdminFeatures enabled!");
}

}  // namespace

Task<bool> GameStateService::AdminRemoteSaveLoad(std::string filename, bool actionSave) {
    RequireAdmin();
    try {
        if (actionSave) {
            const RemoteFarmSerializationData data =
                GetSaveData(SaveFlags::ALL, /*local=*/false, /*remote=*/true);
            co_await RemotingAPI::SaveValleyData(AuthInfo::Load(), filename, ToJsonText(data));
            Float("SAVED: " + filename);
            co_return true;
        }
        const RemotingAPI::SaveOrLoadValleyDataResponse reply =
            co_await RemotingAPI::LoadValleyData(AuthInfo::Load(), filename);
        std::optional<RemoteFarmSerializationData> farm;
        try {
            if (!IsBlank(reply.data))
                farm = FromJsonText<std::optional<RemoteFarmSerializationData>>(reply.data);
        } catch (const std::exception& error) {
            Log::Warning("The valley '{}' cannot be read: {}", filename, error.what());
            Float("CANT DESERIALIZE & LOAD: " + filename);
            co_return false;
        }
        if (farm && farm->desc.level > 0) {
            ReplaceCurrentFarmDataFiles(*farm);
            SaveEnabled = false;
            Service<Scenes>().LoadSingle(kRestartScene);
        }
        co_return true;
    } catch (const TaskCancelled& error) {
        if (IsDestroyed()) throw;
        Float(std::string("Operation error: ") + error.what());
    } catch (const std::exception& error) {
        Float(std::string("Operation error: ") + error.what());
    }
    co_return false;
}

void GameStateService::AdminLoginWithUserID(std::string userId) {
    RequireAdmin();
    // An id of fewer than three parts fails here, before anything is asked of the server.
    AuthInfo auth = AuthInfo::FromUserID(userId);
    StartTask(RunAdminLogin(std::move(auth), std::move(userId)));
}

Task<> GameStateService::RunAdminLogin(AuthInfo auth, std::string userId) {
    try {
        // The viewed player's waiting web-shop payments stay theirs: they are not fetched for crediting here.
        const RemotingAPI::ServerResponseData reply = co_await RemotingAPI::FetchUserValley(auth, false);
        if (IsBlank(reply.data)) {
            Alert("Empty valley");
            co_return;
        }
        const auto farm = FromJsonText<std::optional<RemoteFarmSerializationData>>(reply.data);
        if (!farm || farm->desc.level == 0) {
            Alert("Empty valley after reading it");
            co_return;
        }
        m_AdminLogin = userId;
        Service<Preferences>().SetString(kAdminLoginKey, userId);
        ReplaceCurrentFarmDataFiles(*farm);
        SaveEnabled = false;
        Service<Scenes>().LoadSingle(kRestartScene);
    } catch (const TaskCancelled& error) {
        if (IsDestroyed()) throw;
        Alert(std::string("Exception: ") + error.what());
    } catch (const std::exception& error) {
        Alert(std::string("Exception: ") + error.what());
    }
}

void GameStateService::AdminLogout(bool save) {
    StartTask(RunAdminLogout(save));
}

Task<> GameStateService::RunAdminLogout(bool save) {
    if (IsBlank(m_AdminLogin)) co_return;
    const std::string login = m_AdminLogin;
    if (save) {
        AuthInfo auth = AuthInfo::FromUserID(login);
        auth.farmId.clear();
        // The login stays until the viewed valley is saved: without it, the next saves would store that
        // valley as the admin's own.
        try {
            co_await SaveFarmOnServer(GetSaveData(SaveFlags::ALL, /*local=*/false, /*remote=*/true),
                                      /*changeUser=*/true, auth, /*replaceAuthData=*/false);
        } catch (const TaskCancelled& error) {
            if (IsDestroyed()) throw;
            Alert(fmt::format("Logout failed, still logged in as {}: {}", login, error.what()));
            co_return;
        } catch (const std::exception& error) {
            Alert(fmt::format("Logout failed, still logged in as {}: {}", login, error.what()));
            co_return;
        }
        // Another logout may have finished while this one saved.
        if (m_AdminLogin != login) co_return;
    }
    m_AdminLogin.clear();
    Service<Preferences>().SetString(kAdminLoginKey, "");
    StartTask(CheckRemoteFarm(/*force=*/true, /*checkLevel=*/0));
}

}  // namespace quoffles
