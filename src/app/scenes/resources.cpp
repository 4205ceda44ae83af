#include "app/scenes/scene_builders.h"

namespace quoffles {

// The providers of pictures and sounds belong here. Boot waits for this scene before it preloads sounds.
void BuildResourcesScene(Node& /*root*/) {}

}  // namespace quoffles
