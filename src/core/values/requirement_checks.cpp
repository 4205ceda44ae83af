#include <algorithm>
#include <iterator>

#include "core/values/current_event.h"
#include "core/values/requirement.h"
#include "core/values/requirement_ports.h"

namespace quoffles {

bool Requirement::IsMet() const {
    const auto& player = Port<PlayerFacts>::Get();
    const auto& board = Port<BoardFacts>::Get();

    // A number is read before anybody is asked, so that a bad one never goes unnoticed.
    switch (type) {
        case Type::Level: {
            const int level = Number();
            return player && player->PlayerLevel() >= level;
        }
        case Type::RareItem:
            return player && player->CountInStorage(value) > 0;
        case Type::Building: {
            const auto [kind, level] = BuildingAndLevel();
            const auto built = board ? board->FinishedBuildingLevel(kind) : std::nullopt;
            return built && (level <= 0 || *built >= level);
        }
        case Type::Decor: {
            const int comfort = Number();
            return player && player->PlayerComfort() >= comfort;
        }
        case Type::Science: {
            const auto& researches = Port<ResearchFacts>::Get();
            return researches && researches->IsItemStudied(value);
        }
        case Type::Expansion: {
            const int area = Number();
            return board && board->IsAreaUnlocked(area);
        }
        case Type::ChestLevel: {
            const int level = Number();
            const auto& tailor = Port<TailorFacts>::Get();
            return tailor && tailor->TailorChestLevel() >= level;
        }
        case Type::EventLevel: {
            const int level = Number();
            const IGameEvent* event = CurrentEvent();
            return event && event->Level() >= level;
        }
        case Type::Quest: {
            const auto& quests = Port<QuestFacts>::Get();
            return quests && quests->IsQuestComplete(value);
        }
        case Type::Vip:
        case Type::Flowerbed:
        case Type::FruitTree:
        case Type::Soon:
            break;
    }
    return false;
}

std::vector<Requirement> Requirement::TestRequirements(std::span<const Requirement> requirements) {
    std::vector<Requirement> unmet;
    std::ranges::remove_copy_if(requirements, std::back_inserter(unmet), &Requirement::IsMet);
    return unmet;
}

bool Requirement::TestRequirements(std::span<const Requirement> requirements,
                                   std::vector<Requirement>& failed) {
    failed = TestRequirements(requirements);
    return failed.empty();
}

}  // namespace quoffles
