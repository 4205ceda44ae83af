#pragma once

#include <vector>

#include "core/level/cell.h"

namespace quoffles {

/// The cells of one area, a part of the valley that opens as a whole.
struct Areas {
    std::vector<Cell> expansions;
    std::vector<Cell> roads;
    std::vector<Cell> paths;
};

struct LevelAreasData {
    std::vector<Areas> areas;  ///< The first has the id 1.
};

}  // namespace quoffles
