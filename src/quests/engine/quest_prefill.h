#pragma once

#include <string_view>

namespace quoffles {

class Board;

namespace Quests {

class Quest;

/// The board of the player's own valley once it is loaded; null in a friend's valley and before.
Board* OwnLoadedBoard();
/// The objects of exactly that kind that stand in unlocked areas.
int CountInUnlockedAreas(const Board& board, std::string_view kind);
/// A once-only recipe of that kind that has been crafted.
bool IsOnceCraftDone(std::string_view kind);
/// A tool of that kind, or a better one of its type, that the player owns; false for any other kind.
bool IsToolOwned(std::string_view kind);

/// Writes into the targets of a quest that starts what the player has already done. What needs the own
/// valley's board, its researches or a guest house that is not there is left as it is.
void Prefill(Quest& quest);

}  // namespace Quests
}  // namespace quoffles
