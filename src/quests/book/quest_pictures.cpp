#include "quests/book/quest_pictures.h"

#include "quests/engine/quest.h"
#include "quests/help/quest_help.h"

namespace quoffles {

QuestPictures QuestPictures::Of(const Quests::Quest& quest) {
    const std::string& description = quest.Description();
    const std::size_t blank = description.find(' ');
    if (blank == std::string::npos) return {description, {}};
    const std::size_t key = description.find_first_not_of(' ', blank);
    const std::size_t end = key == std::string::npos ? key : description.find(' ', key);
    return {description.substr(0, blank), key == std::string::npos ? "" : description.substr(key, end - key)};
}

HelpTarget HelpTargetOf(const Quests::QuestTarget& target) {
    HelpTarget help{.action = target.Action(), .count = target.Count(), .progress = target.Progress()};
    for (const StringId& kind : target.Kinds()) help.kinds.push_back(kind.ToString());
    return help;
}

}  // namespace quoffles
