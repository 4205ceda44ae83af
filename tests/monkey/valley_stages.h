#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quoffles {

/// How far a player has come.
enum class ValleyStage {
    /// The hedgehog has just arrived and the greeting is closed.
    Early,
    /// A dozen quests are complete, their rewards taken, and the player is at level 8.
    Middle,
    /// Every quest that can complete is complete, the player is at level 20 and the purse is full.
    Late,
};

std::optional<ValleyStage> ParseValleyStage(std::string_view name);
std::string_view NameOf(ValleyStage stage);

/// Makes the data folder of a game at `stage` in `dataDir`, which must not exist yet. The quests are
/// completed, and their rewards taken, through the quest engine and the quest manager as the quest dialogs
/// do; what a quest asks to be handed in is given first. The board stays as the start left it, so a
/// building that a quest asked for may still lie in ruins. The same stage comes out the same each time.
void MakeValley(ValleyStage stage, const std::string& dataDir);

/// A copy of that stage's folder, made once below `cacheDir` and copied to `dataDir` after that.
void CopyValley(ValleyStage stage, const std::string& cacheDir, const std::string& dataDir);

}  // namespace quoffles
