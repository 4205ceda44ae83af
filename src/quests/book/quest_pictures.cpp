#include "quests/book/quest_pictures.h"

#include "engine/assets/assets.h"
#include "engine/runtime/service.h"
#include "quests/engine/quest.h"

namespace quoffles {

namespace {

/// Who gives a quest whose description names nobody: the character that the quest brings, else the raccoon,
/// who hands out the valley's quests.
std::string GiverOf(const Quests::Quest& quest) {
    std::string who = quest.NPC();
    if (who.starts_with("un_")) who.erase(0, 3);
    if (who == "raccoon") who = "coon";
    const std::string portrait = who + "_joy";
    return !who.empty() && Service<Assets>().HasSprite(portrait) ? portrait
                                                                 : std::string(QuestPictures::kGiver);
}

}  // namespace

QuestPictures QuestPictures::Of(const Quests::Quest& quest) {
    const std::string& description = quest.Description();
    const std::size_t blank = description.find(' ');
    if (blank == std::string::npos) return {GiverOf(quest), description};
    const std::size_t key = description.find_first_not_of(' ', blank);
    const std::size_t end = key == std::string::npos ? key : description.find(' ', key);
    return {description.substr(0, blank), key == std::string::npos ? "" : description.substr(key, end - key)};
}

}  // namespace quoffles
