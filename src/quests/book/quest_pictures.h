#pragma once

#include <string>

namespace quoffles {

struct HelpTarget;
namespace Quests {
class Quest;
class QuestTarget;
}  // namespace Quests

/// What a quest's description holds: "portrait key", the sprite of the one who gives the quest and the text
/// key of what it asks. The quest book and the quests dialog show both.
struct QuestPictures {
    std::string giver;
    std::string descriptionKey;

    static QuestPictures Of(const Quests::Quest& quest);
};

/// What quest help asks of a target.
HelpTarget HelpTargetOf(const Quests::QuestTarget& target);

}  // namespace quoffles
