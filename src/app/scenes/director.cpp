#include "app/loading_screens.h"
#include "app/scenes/scene_builders.h"
#include "core/core_services.h"
#include "economy/purchases/iap_manager.h"
#include "economy/storage/player_storage.h"
#include "engine/assets/assets.h"
#include "engine/runtime/service.h"
#include "features/deep_links/deep_link_manager.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {

// What the whole game shares and a restart renews belongs here, such as the player's storage: the first
// session starts, and looks for it, before "shared" is loaded.
void BuildDirectorScene(Node& root) {
    const SceneDirector& director = SceneDirector::AddTo(root);
    director.Ground().AddChild(kLoaderByEvent, Service<Assets>().GetTemplate(kLoaderByEvent));
    root.AddChild("PlayerStorage").Add<PlayerStorage>();
    // The game's side of the store, beside the storage that keeps the double-gold position.
    root.AddChild("IAPManager").Add<IAPManager>();
    AddCoreServices(root);
    // The links of the game's own scheme, which wait for the own valley; it lasts across the valleys.
    root.AddChild("DeepLinks").Add<DeepLinkManager>();
}

}  // namespace quoffles
