/*
 * Decides whether requirements are met by asking the ports that other features provide.
 * TestRequirement judges one, and the list checks are built on it. A port with no provider makes
 * its requirement unmet instead of raising an error.
 */
#include <algorithm>
#include <iterator>

#include "core/values/current_event.h"
#include "core/values/requirement.h"
#include "core/values/requirement_ports.h"

namespace quoffles {

bool Requirement::TestRequirement(const Requirement& requirement) {
    // Either may be empty, so each case tests its port before using it.
    const auto& player = Port<PlayerFacts>::Get();
    const auto& board = Port<BoardFacts>::Get();

    // A number is read before anybody is asked, so that a bad one never goes unnoticed.
    switch (requirement.type) {
        case Type::Level: {
            const int level = requirement.Number();
            return player && player->PlayerLevel() >= level;
        }
        case Type::RareItem:
            return player && player->CountInStorage(requirement.value) > 0;
        case Type::Building: {
            const auto [kind, level] = requirement.BuildingAndLevel();
            const auto built = board ? board->FinishedBuildingLevel(kind) : std::nullopt;
            // `built` is empty unless the building is finished. "bl_bee_garden:2" then needs level
            // 2 or more, while a level of 0 accepts whatever level was reached.
            return built && (level <= 0 || *built >= level);
        }
        case Type::Decor: {
            const int comfort = requirement.Number();
            return player && player->PlayerComfort() >= comfort;
        }
        case Type::Science: {
            const auto& researches = Port<ResearchFacts>::Get();
            return researches && researches->IsItemStudied(requirement.value);
        }
        case Type::Expansion: {
            const int area = requirement.Number();
            return board && board->IsAreaUnlocked(area);
        }
        case Type::ChestLevel: {
            const int level = requirement.Number();
            const auto& tailor = Port<TailorFacts>::Get();
            return tailor && tailor->TailorChestLevel() >= level;
        }
        case Type::EventLevel: {
            const int level = requirement.Number();
            // Null between events, when no event level is met, not even 0.
            const IGameEvent* event = CurrentEvent();
            return event && event->Level() >= level;
        }
        case Type::Quest: {
            const auto& quests = Port<QuestFacts>::Get();
            return quests && quests->IsQuestComplete(requirement.value);
        }
        // Unmet whatever the value says, which is not even read.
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
    // Copies those for which the test is false, keeping their order and any duplicates.
    std::ranges::remove_copy_if(requirements, std::back_inserter(unmet), TestRequirement);
    return unmet;
}

bool Requirement::TestRequirements(std::span<const Requirement> requirements,
                                   std::vector<Requirement>& failed) {
    // Replaces what `failed` held before, so a caller can reuse one vector.
    failed = TestRequirements(requirements);
    return failed.empty();
}

bool Requirements::AreMet() const {
    // True for an empty list. It stops at the first unmet requirement, so a bad number further on
    // doesn't throw here, though it does in TestRequirements, which tests them all.
    return std::ranges::all_of(m_Requirements, Requirement::TestRequirement);
}

}  // namespace quoffles
