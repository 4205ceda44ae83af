#pragma once

#include <optional>
#include <string>

// The puzzle dialog, through DialogManager::Open. The HUD's button, the start of the own valley and the admin
// tools ask for it; a purchase reaches the dialog itself.

namespace quoffles {

/// The reason the dialog is given when the player opens it from the HUD.
inline constexpr const char* kPuzzleDefaultReason = "default";
/// When the valley opens on a puzzle whose dialog was never shown.
inline constexpr const char* kPuzzleNewReason = "autoNew";
/// After a paid slot has been credited.
inline constexpr const char* kPuzzlePurchaseReason = "autoOkIAP";

/// Shows a running puzzle: the one of that id, or without one the first to end.
struct ShowPuzzleDialog {
    std::optional<int> puzzleId;
    std::string showReason = kPuzzleDefaultReason;
};

}  // namespace quoffles
