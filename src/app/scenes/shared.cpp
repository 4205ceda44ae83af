#include "app/scenes/scene_builders.h"
#include "save/game_state/game_state_service.h"

namespace quoffles {

// The services that the own valley, the travel map and a friend's valley share. One that needs another is
// handed it here.
void BuildSharedScene(Node& root) {
    root.AddChild("GameStateService").Add<GameStateService>();
}

}  // namespace quoffles
