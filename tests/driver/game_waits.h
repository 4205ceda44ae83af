#pragma once

#include <string>

namespace quoffles {

class Driver;
class Node;

/// Waits until the valley is uncovered: its scene is loaded and the curtains are gone.
void WaitForTheValleyUncovered(Driver& driver);

/// Closes with the back key each story that the quests have to tell on arrival, as it comes, until none
/// waits to be told.
void CloseArrivalStories(Driver& driver);

/// The thing that an arrow of help points at in the top dialog, or null. For a message of help, `message`
/// (when given) gets its text.
Node* HelpPointedInDialog(std::string* message = nullptr);

}  // namespace quoffles
