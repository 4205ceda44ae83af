#include "app/scenes/scene_builders.h"

namespace quoffles {

// The dialog manager and its routes belong here.
void BuildDialogsScene(Node& /*root*/) {}

}  // namespace quoffles
