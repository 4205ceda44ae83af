/*
 * Ties the record kinds "sb", "te" and "fl" to the classes that build their board objects. Each
 * registered lambda moves its record into a static Create and returns the new object, so the
 * caller's pointer is given up in the call.
 */
#include "objects/crops/crop_kinds.h"

#include "board/objects/board_object_factory.h"
#include "objects/crops/flowerbed.h"
#include "objects/crops/fruit_tree.h"
#include "objects/crops/seedbed.h"

namespace quoffles {

void RegisterCropKinds(BoardObjectKinds& kinds) {
    kinds.Register("sb", [](BoardObjectFactory& factory, LevelObjectPtr record) -> BoardObject& {
        return Seedbed::Create(factory, std::move(record));
    });
    kinds.Register("te", [](BoardObjectFactory& factory, LevelObjectPtr record) -> BoardObject& {
        return FruitTree::Create(factory, std::move(record));
    });
    kinds.Register("fl", [](BoardObjectFactory& factory, LevelObjectPtr record) -> BoardObject& {
        return Flowerbed::Create(factory, std::move(record));
    });
}

}  // namespace quoffles
