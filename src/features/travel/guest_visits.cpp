/*
 * Copies what a level says of its owner into the record a guest house keeps.
 */
#include "features/travel/guest_visits.h"

#include "board/level/level.h"

namespace quoffles {

Guest Guest::FromLevelOwner(const LevelOwner& owner) {
    return {owner.ID(),    owner.Nickname(), owner.Hat(),    owner.Vest(),
            owner.Boots(), owner.Level(),    owner.Comfort()};
}

}  // namespace quoffles
