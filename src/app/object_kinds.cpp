#include "app/object_kinds.h"

#include "board/objects/board_object_factory.h"

namespace quoffles {

// A class of board objects joins with a line here, which registers the prefixes of its kinds:
// RegisterSeedbedKinds(kinds);
void RegisterObjectKinds([[maybe_unused]] BoardObjectKinds& kinds) {}

}  // namespace quoffles
