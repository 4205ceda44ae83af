#include "app/quoffles_game.h"

#include "app/tables.h"
#include "app/title_scene.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "sdk/settings/services_config.h"

namespace quoffles {
namespace {

Task<> Start(const LaunchOptions& options) {
    ServicesConfig& config = ServicesConfig::Current();
    if (!options.configFile.empty()) config.Override(options.configFile);
    RegisterTables();

    Scenes& scenes = Service<Scenes>();
    scenes.Register("title", BuildTitleScene);
    return scenes.LoadSingle("title");
}

}  // namespace

Game QuofflesGame() {
    return {.title = "Quoffles", .start = Start};
}

}  // namespace quoffles
