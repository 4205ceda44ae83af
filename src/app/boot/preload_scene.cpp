/*
 * Boots the game in one coroutine that awaits its steps strictly in turn: the loader, the version
 * check, the content images, the data tables, two additive scenes and the game clock, and then
 * asks for the switch to the game scene. The steps from the version check to the clock run inside
 * a wrapper that reports their start, end and duration as events. Trouble with the content or with
 * the server's time is shown on a panel that the boot waits for before it tries again, while a
 * version host that does not answer holds nothing up.
 */
#include "app/boot/preload_scene.h"

#include "app/boot/version_check.h"
#include "app/scenes/scene_builders.h"
#include "core/analytics/halvorn_analytics.h"
#include "core/analytics/stages.h"
#include "core/clock/game_clock.h"
#include "core/data/registry/table_store.h"
#include "core/identity/user_profile.h"
#include "core/session/session_service.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/waits.h"
#include "save/remote/remoting_api.h"
#include "sdk/facade/corvane.h"
#include "ui/loading/loader.h"
#include "ui/loading/preload_image.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {
namespace {

// Counts the waits for the content, not the downloads. Each failed wait ends in another Preload,
// so with 2 a second failure still starts a download, which the loop no longer awaits.
constexpr int kContentAttempts = 2;

// The name "LoadDataAsync" gives the events "FS_LoadDataAsync_Start" and "FS_LoadDataAsync_End"; a
// start at 12.5 and an end at 14.0 send the time "1.5". A step that throws sends no end, so a
// start without its end shows where a boot stopped.
Routine Timed(std::string name, Routine step) {
    const double startTime = Time::Now();
    Corvane::SendEvent("FS_" + name + "_Start");
    co_await step;
    // Subtracted as doubles and narrowed afterwards, since a float would lose the fine digits of a
    // large clock value.
    const auto seconds = static_cast<float>(Time::Now() - startTime);
    Corvane::SendEvent("FS_" + name + "_End", {{"time", fmt::format("{}", seconds)}});
}

Routine AddSceneAsync(std::string name) {
    co_await Service<Scenes>().LoadAdditive(std::move(name));
    // The next step may rely on the scene's services having started.
    co_await Frames(1);
}

/// Puts the player's own id there, for quoting to support, and keeps another's that an admin has copied.
void SwapClipboard() {
    Device& device = Service<Device>();
    // Read before the overwrite below, which would lose it. Text without "::" is remembered as
    // empty, and GameScene::OnAdminFeaturesChanged takes empty as nothing to put back.
    const std::string found = device.Clipboard();
    Utils::InitialClipboardValue() = Contains(found, "::") ? found : "";
    device.SetClipboard(Utils::GetComplexUserIDString());
}

std::string NetworkStatus() {
    switch (Service<Device>().NetworkReachability()) {
        case Reachability::ViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case Reachability::ViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
        case Reachability::NotReachable:
            break;
    }
    return "NotReachable";
}

// Turns a failed fetch into false, so that the loop in InitTimeServiceAsync can choose between the
// device's clock and another try.
Task<bool> TryAnchorToServerTime(AuthInfo auth) {
    try {
        const RemotingAPI::ServerResponseData reply = co_await RemotingAPI::FetchUserValley(auth, false);
        Utils::AnchorToServerTime(reply.server_ts);
        co_return true;
    } catch (const std::exception& error) {
        Corvane::SendEvent("ServerTimeError", {{"Error", error.what()}, {"NetworkStatus", NetworkStatus()}});
    }
    co_return false;
}

}  // namespace

PreloadScene::PreloadScene(BootPanels& panels, PreloadImage& content)
    : m_Panels(panels), m_Content(content) {}

Routine PreloadScene::Run() {
    const AuthInfo auth = AuthInfo::Load();
    if (auth.farmId.empty()) evFreshInstallation.Raise();
    UpdateQuofflesUserProfileAttributes(auth);
    Corvane::SendEvent("Scene Start", {{"name", "preload"}});

    co_await Until(Loader::IsDone);
    Corvane::SetCrashMetadata("UserID", Utils::GetFullUserProfileId());
    SwapClipboard();
    HalvornAnalytics::Instance()->SendVisit();
    HalvornAnalytics::Instance()->SendStage(Analytics::Stages::INIT);

    // Comes ahead of the tables and scenes, so that a player who has to update is told before
    // those are loaded.
    co_await Timed("CheckApplicationVersionAsync", CheckApplicationVersionAsync());
    co_await Timed("PreloadImagesDataAsync", PreloadImagesDataAsync());
    co_await Timed("LoadDataAsync", Data::TableStore::LoadDataAsync());
    co_await Timed("AddDirectorScene", AddSceneAsync(kDirectorScene));
    HalvornAnalytics::Instance()->SendStage(Analytics::Stages::LOAD_STARTED);
    co_await Timed("AddResourcesScene", AddSceneAsync(kResourcesScene));
    co_await Timed("InitTimeServiceAsync", InitTimeServiceAsync());

    // Waits for InitTimeServiceAsync, which returns only once the time is anchored or needs no
    // anchoring.
    SessionService::Instance()->SetEnabled(true);
    SceneDirector::ShowPreload();
    evPreloadSounds.Raise();
    Corvane::SendEvent("FS_AsyncSwitchToGameScene");
    SceneDirector::Instance()->AsyncSwitchToScene(SceneDirector::SCENE_GAME, {}, false, true);
}

Routine PreloadScene::CheckApplicationVersionAsync() {
    // The own version is parsed outside the try block in CheckForUpdate, so a malformed one throws
    // FormatError out of this step instead of counting as no update.
    const UpdateNeed need = co_await CheckForUpdate(ParseVersion(Corvane::ApplicationVersion()));
    if (need != UpdateNeed::None) co_await m_Panels->OfferUpdate(need == UpdateNeed::Optional);
}

// After the last failure boot goes on, and the download beside it for as long as this scene lasts.
Routine PreloadScene::PreloadImagesDataAsync() {
    for (int attempt = 0; attempt < kContentAttempts && !PreloadImage::IsReady(); ++attempt) {
        // Ends on success and on failure alike, so the error has to be asked for again below.
        co_await Until([this] { return PreloadImage::IsReady() || m_Content->IsLoadError(); });
        if (m_Content->IsLoadError()) {
            co_await m_Panels->HandleLoadResourcesError();
            m_Content->Preload(true);
        }
    }
}

Routine PreloadScene::InitTimeServiceAsync() {
    const bool required = Utils::ServerTimeRequiresInitialization();
    Log::Info("ServerTimeInitRequired: {}", required ? "TRUE" : "FALSE");
    if (!required) co_return;

    const AuthInfo auth = AuthInfo::Load();
    // Has no limit on tries: once the time has been initialized in an earlier run, only an answer
    // from the server ends the loop. On a first run a single failure is enough to settle for the
    // device's clock.
    while (!co_await TryAnchorToServerTime(auth)) {
        // Trusting the device again later would let the player set the game's time.
        if (Utils::GetTimeInitializationStatus() == Utils::TimeInitializationStatus::NotInitialized) {
            co_return Utils::AnchorToDeviceTime();
        }
        co_await m_Panels->HandleLoadTimeError();
    }
}

}  // namespace quoffles
