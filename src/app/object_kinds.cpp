#include "app/object_kinds.h"

#include "board/objects/board_object_factory.h"
#include "features/event_station/event_station_building.h"
#include "features/fishing/fishing_building.h"
#include "objects/buildings/building_factory.h"
#include "objects/crops/crop_kinds.h"
#include "objects/decor/decor_kinds.h"
#include "objects/forge/forge.h"
#include "objects/garbage/garbage.h"
#include "objects/gifts/gift_box.h"
#include "objects/mine/mine.h"
#include "objects/science/science_machine.h"

namespace quoffles {

// A class of board objects joins with a line here, which registers the prefixes of its kinds:
// RegisterSeedbedKinds(kinds);
void RegisterObjectKinds(BoardObjectKinds& kinds) {
    RegisterGarbageKinds(kinds);
    RegisterGiftKinds(kinds);
    RegisterBuildingKinds(kinds);
    RegisterCropKinds(kinds);
    RegisterDecorKinds(kinds);
    RegisterMineKinds(kinds);
    RegisterForgeKinds(kinds);
    RegisterScienceKinds(kinds);
    EventStation::RegisterEventStationKinds();
    Fishing::RegisterFishingKinds();
}

}  // namespace quoffles
