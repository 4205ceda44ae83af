#pragma once

#include <string>

#include "ui/dialogs/dialog_result.h"

// The dialogs that buildings ask for, through DialogManager::Open. The features that own them route them.

namespace quoffles {

namespace Data {
struct CraftItem;
}

/// The workshop's list of buildings, to buy, repair or upgrade one.
struct ShowWorkshop {
    std::string helpKind;  ///< The kind to point at; empty for none.
    /// With the chosen kind, or an empty one when the player chose none.
    DialogResult<std::string> onResult;
};

/// What the craft dialog gives back: an item of the craft table and how many to make. No item means none.
struct CraftOrder {
    const Data::CraftItem* item = nullptr;
    int count = 0;
};

/// The craft dialog of a building's kind.
struct ShowCraft {
    std::string buildingKind;
    DialogResult<CraftOrder> onResult;
};

}  // namespace quoffles
