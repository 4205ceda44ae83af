#include "core/data/items/fishing.h"

namespace quoffles::Data {

void FishItem::Members(JsonMembers& m) {
    StorageItem::Members(m);
    m("fishType", fishType);
    m("reward", reward);
}

void FishingBuildingItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    m("lures", lures);
}

}  // namespace quoffles::Data
