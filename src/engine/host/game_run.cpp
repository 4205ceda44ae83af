/*
 * Carries one launch from locking the data folder, through providing services and starting the
 * game, to shutting the engine down. A failure of the first load happens inside a task, so it is
 * stored and thrown again from RunFrame.
 */
#include "engine/host/game_run.h"

#include "engine/assets/assets.h"
#include "engine/graphics/renderer.h"
#include "engine/input/click_sound.h"
#include "engine/input/input_manager.h"
#include "engine/net/network_http.h"
#include "engine/platform/app_links.h"
#include "engine/platform/disk_files.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "engine/text/fonts.h"

namespace quoffles {

GameRun::GameRun(LaunchOptions options)
    : m_Options(std::move(options)), m_DataFolder(m_Options.dataDir), m_Engine(std::in_place) {
    Provide<Files, DiskFiles>(m_DataFolder.Path());
    Provide<Http, NetworkHttp>();
    Service<Screen>().Resize(m_Options.size);
    // Now, so that a missing file fails the launch and not some later moment of play.
    Service<Assets>();
    Service<Fonts>().OpenAll();
}

void GameRun::Start(const Game& game) {
    Service<Preferences>();
    Service<Renderer>();
    Service<ClickSound>();
    Service<AppLinks>().SetLaunchLink(m_Options.link);
    Service<Scenes>().Kept().AddChild("Input").Add<InputManager>();
    // An exception from `start` itself leaves through this call; only a failure of the returned
    // load reaches WatchLaunch.
    m_Tasks.Start(WatchLaunch(game.start(m_Options)));
}

void GameRun::RunFrame(double seconds) {
    m_Engine->RunFrame(seconds);
    // The stored failure is never cleared, so every later frame throws it again.
    if (m_LaunchFailure) std::rethrow_exception(m_LaunchFailure);
}

void GameRun::End() {
    // The destructor calls End too, so after an explicit End the engine is already gone.
    if (m_Engine) m_Engine->SetPaused(true);
    // Tasks are cancelled while the engine still exists, before the reset below.
    m_Tasks.CancelAll();
    m_Engine.reset();
}

Routine GameRun::WatchLaunch(Task<> firstLoad) {
    try {
        co_await firstLoad;
    } catch (...) {
        m_LaunchFailure = std::current_exception();
    }
}

}  // namespace quoffles
