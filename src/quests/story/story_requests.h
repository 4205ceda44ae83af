#pragma once

#include <string>
#include <vector>

// The dialogs of stories and tutorial clips, through DialogManager::Open. Both are routed to dialogs of
// quests/story.

namespace quoffles {

/// Plays a short conversation, one line a tap. Each line is "side portrait key", or "side portrait key
/// listener": the speaker's side ("left", or any other word for the right), the sprite of the speaker's
/// portrait, the text key of the words, and the sprite of the one who listens on the other side. Words
/// past the fourth are ignored. The story dialog (quests/story/story_dialog.h) raises `evStoryDidFinish` once
/// when the story ends, however it is closed.
struct ShowQuestStoryDialog {
    std::vector<std::string> story;
};

/// The short clip that shows how the player's control mode commands the hedgehog.
struct ShowTutorialVideo {};

}  // namespace quoffles
