#pragma once

#include <functional>
#include <string>

#include "core/values/nkind.h"

// The popups of the tailor competition, through DialogManager::Open. The dialog itself opens with
// ShowTailorCompetition, which its building and the HUD's button send.

namespace quoffles {

/// A prize of the competition, already credited. `onClose` hears whether it was closed with its button.
struct ShowTailorPrize {
    NKind item;
    std::function<void(bool)> onClose;
};

/// The yarn left over, and what it has been turned into.
struct ShowTailorYarnExchange {
    NKind item;
    NKind result;
};

/// Asks whether to cut one piece of spare clothes for its sell price. `onResult` hears the answer.
struct ShowTailorCutClothes {
    std::string kind;
    std::function<void(bool)> onResult;
};

}  // namespace quoffles
