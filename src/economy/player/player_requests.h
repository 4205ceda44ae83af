#pragma once

#include <string>
#include <vector>

#include "core/values/nkind.h"

// The dialogs that the player's payments and levels ask for, through DialogManager::Open.

namespace quoffles {

struct ShowOutOfResources {
    std::vector<NKind> items;  ///< What is missing.
};

/// The chosen item goes through the shop's common handling.
struct ShowEnergyShop {};

struct ShowLevelUp {
    int level = 0;
    // The bonuses, which the player has already.
    int energy = 0;
    int gold = 0;
    std::vector<std::string> unlocked;
};

}  // namespace quoffles
