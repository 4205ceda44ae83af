#pragma once

#include <optional>
#include <string_view>

#include "core/level/cell.h"

namespace quoffles {

/// Where the hedgehog stands to work at a finished building whose door is not at its front: that many
/// cells before the building's position, by kind.
class HedgehogTaskPosition {
public:
    /// Nothing for a kind that is worked at from the usual place.
    static std::optional<Cell> GetOffset(std::string_view kind);
};

}  // namespace quoffles
