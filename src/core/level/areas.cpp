/*
 * Maps areas and their lists of cells to the JSON members of the level data.
 */
#include "core/level/areas.h"

#include "engine/data/json_members.h"

namespace quoffles {

void Areas::Members(JsonMembers& m) {
    m("expansions", expansions);
    m("roads", roads);
    m("paths", paths);
}

void LevelAreasData::Members(JsonMembers& m) {
    m("areas", areas);
}

}  // namespace quoffles
