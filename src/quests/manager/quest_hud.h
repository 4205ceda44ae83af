#pragma once

namespace quoffles {

class Node;
class QuestManager;

/// Over the board and the HUD's strip, under the modes' pieces and the dialogs.
inline constexpr int kQuestHudSortOrder = 55;

/// The quest manager on a canvas of its own below `root`, with the quest column at the right edge and the
/// corner of the quest-giver, whose bubble stands beside the picture: upright at the right above the
/// bottom bar, on its side at the left edge.
QuestManager& BuildQuestHud(Node& root);

}  // namespace quoffles
