#include "app/active_object_relays.h"

#include "engine/base/object.h"
#include "engine/runtime/service.h"
#include "objects/active/board_ports.h"
#include "objects/decor/valley_comfort.h"
#include "play/modes/mode_manager.h"

namespace quoffles {
namespace {

/// The mode of the own valley on screen; a friend's valley has none.
class InteractionModesRelay final : public Object, public InteractionModes {
public:
    InteractionModesRelay() { Port<InteractionModes>::Provide(*this); }

    InteractionMode CurrentMode() const override {
        const ModeManager* modes = ModeManager::Instance().Get();
        return modes ? modes->mode() : InteractionMode::NONE;
    }
};

}  // namespace

void RelayActiveObjectPorts() {
    Service<InteractionModesRelay>();
    Service<DecorComfort>();
}

}  // namespace quoffles
