#pragma once

#include <string>

// The dialogs of the kcal exchange, through DialogManager::Open.

namespace quoffles {

/// The dishes that the player can eat for kcal, the provision of journeys. `openKind`, when given, is a dish
/// to scroll to and point at with the arrow of help; it is forgotten when the dialog closes.
struct ShowKCalDialog {
    std::string openKind;
};

}  // namespace quoffles
