#pragma once

#include <string>

// The dialog of the newcomers' ladder, through DialogManager::Open. The HUD's button, the start of the own
// valley and the admin tools ask for it.

namespace quoffles {

/// The ladder of the newcomers' bonuses, to take what is reached and buy the paid packs.
struct ShowNewbiesBonusesDialog {
    /// Why it opens, for the analytics: "Hud", "autoNew", "Debug"; empty for "default".
    std::string reason;
};

}  // namespace quoffles
