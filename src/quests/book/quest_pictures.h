#pragma once

#include <string>
#include <string_view>

namespace quoffles {

namespace Quests {
class Quest;
}

/// What a quest's description holds: "portrait key", the sprite of the one who gives the quest and the text
/// key of what it asks. A description of one word is only the key; the portrait is then that of the
/// character the quest brings, or the raccoon's. The quest book and the quests dialog show both.
struct QuestPictures {
    static constexpr std::string_view kGiver = "coon_joy";

    std::string giver;
    std::string descriptionKey;

    static QuestPictures Of(const Quests::Quest& quest);
};

}  // namespace quoffles
