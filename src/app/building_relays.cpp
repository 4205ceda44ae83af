#include "app/building_relays.h"

#include "engine/base/object.h"
#include "engine/runtime/service.h"
#include "objects/buildings/building_ports.h"
#include "play/modes/mode_manager.h"

namespace quoffles {
namespace {

/// The workshop's choice of a building that is not on the board yet starts the mode that places it.
class BuildingModesRelay final : public Object, public BuildingModes {
public:
    BuildingModesRelay() { Port<BuildingModes>::Provide(*this); }

    void EnterAddBuildingMode(std::string_view kind) override {
        if (ModeManager* modes = ModeManager::Instance().Get())
            modes->EnterAddBuildingMode(std::string(kind));
    }
};

}  // namespace

void RelayBuildingPorts() {
    Service<BuildingModesRelay>();
}

}  // namespace quoffles
