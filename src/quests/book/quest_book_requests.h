#pragma once

#include <string>

// The dialogs of the player's quests, through DialogManager::Open. Both are routed to dialogs of quests/book.

namespace quoffles {

/// The quest book, one quest at a time with a tab for each active or rewarded quest. An empty name, or one
/// that is not in the book, shows the first quest. While the book is open it only remembers the name, and
/// turns to that quest at its next refresh.
struct ShowQuestBookDialog {
    std::string questName;
};

/// Every quest the player has now, grouped in one scrolling column: the running event's, the main ones,
/// the others, and those whose reward waits.
struct ShowQuestsDialog {};

}  // namespace quoffles
