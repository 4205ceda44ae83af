#pragma once

#include <functional>

#include "engine/base/port.h"

namespace quoffles {

class IFertile;

namespace Data {
struct PlantItem;
}

/// What the garden asks of tap dispatch and the interaction modes. A Port, provided by them; without it a
/// tap on something growing does nothing, a seed cannot be planted and the selection stays.
class GardenTaps {
public:
    virtual ~GardenTaps() = default;

    /// The seed that the plant mode carries; null in any other mode.
    virtual const Data::PlantItem* PlantModePayload() const = 0;
    /// A tap on something growing: the fast-grow mode applies its fertiliser, any other mode offers the
    /// growth speed-up.
    virtual void ApplyFastGrowFertilizer(IFertile& target) = 0;
    /// Forgets the selected object, as when the work in a friend's valley has taken its last step.
    virtual void ClearSelection() = 0;
};

/// Opens the shop on its plants. A DialogManager request, routed by the shop; `onChosen` is called with the
/// seed that the player picks there.
struct ShowPlantShop {
    std::function<void(const Data::PlantItem&)> onChosen;
};

}  // namespace quoffles
