#pragma once

#include "engine/base/object.h"

namespace quoffles {

class BoardObject;

/// Offers to hasten the growth of `target`, a growing seedbed, tree or flowerbed. Routed by the dialog
/// of growth speed-ups.
struct ShowPlantGrowthSpeedupDialog {
    Handle<BoardObject> target;
};

}  // namespace quoffles
