#include "app/scenes/scene_builders.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/effects/fireworks.h"

namespace quoffles {

// Each feature's routes belong here, and a sample of each request in tests/play/route_samples.cpp.
void BuildDialogsScene(Node& root) {
    DialogManager::AddTo(root);
    // Over the dialogs, which a level gained or a purchase celebrates.
    FireworksCanvas::AddTo(root);
}

}  // namespace quoffles
