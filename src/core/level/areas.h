#pragma once

#include <vector>

#include "core/level/cell.h"

namespace quoffles {

class JsonMembers;

/// The cells of one area, a part of the valley that opens as a whole. In JSON each list is an array of
/// [x, y] pairs.
struct Areas {
    std::vector<Cell> expansions;
    std::vector<Cell> roads;
    std::vector<Cell> paths;

    void Members(JsonMembers& m);
    bool operator==(const Areas&) const = default;
};

struct LevelAreasData {
    std::vector<Areas> areas;  ///< The first has the id 1.

    void Members(JsonMembers& m);
};

}  // namespace quoffles
