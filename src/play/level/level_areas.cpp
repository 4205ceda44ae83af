// Which areas of a loaded valley are open: the home meadow always, others by their buildings; and what the
// quests learn when one opens in the own valley.

#include <map>

#include "board/level/level.h"
#include "core/actions/action_bus.h"
#include "core/data/board/expansions.h"
#include "core/data/data_registry.h"
#include "objects/buildings/building.h"
#include "play/level/import_level.h"

namespace quoffles {

namespace {
constexpr int kHomeArea = 1;
}

void ImportLevel::UnlockAreas() {
    GameGrid& grid = m_Level->Board().Grid();
    grid.SetAreaUnlocked(kHomeArea, true);

    struct Opening {
        int id;
        bool removeBuilding;
    };
    // A later row for the same building takes the place of an earlier one.
    std::map<std::string, Opening, std::less<>> byBuilding;
    for (const Data::ExpansionItem& row : DataRegistry::Expansions().Items()) {
        if (!row.building.empty()) byBuilding[row.building] = {row.id, row.removeBuilding};
    }
    // Only the first building of a kind counts. A finished one opens its area; a removable one that still
    // stands keeps it shut.
    for (Building& building : m_Level->Board().GetBoardObjectsOf<Building>()) {
        const auto found = byBuilding.find(std::string_view(building.Kind()));
        if (found == byBuilding.end()) continue;
        if (!found->second.removeBuilding && building.GetState() == Building::State::FINISHED)
            grid.SetAreaUnlocked(found->second.id, true);
        byBuilding.erase(found);
    }
    // What is left of the removable ones is gone from the board, so their areas are open.
    for (const auto& [kind, opening] : byBuilding) {
        if (opening.removeBuilding) grid.SetAreaUnlocked(opening.id, true);
    }
}

std::optional<int> ImportLevel::FinishedBuildingLevel(std::string_view kind) const {
    if (!m_LevelLoaded || m_ValleyMode != ValleyMode::SELF) return std::nullopt;
    Building* building = m_Level->Board().GetBoardObjectOf<Building>(
        [kind](const Building& b) { return b.Kind() == kind && b.GetState() == Building::State::FINISHED; });
    if (!building) return std::nullopt;
    return building->BuildingLevel();
}

bool ImportLevel::IsAreaUnlocked(int areaId) const {
    return m_LevelLoaded && m_ValleyMode == ValleyMode::SELF &&
           m_Level->Board().Grid().IsAreaUnlocked(areaId);
}

void ImportLevel::ReportFinishedBuildings() {
    const GameGrid& grid = m_Level->Board().Grid();
    for (Building& building : m_Level->Board().GetBoardObjectsOf<Building>()) {
        if (building.GetState() == Building::State::FINISHED && grid.IsAreaUnlocked(building.Position()))
            ActionBus::ReportToAchievements(QuestAction::AC_FINISH_BUILD, building.Kind());
    }
}

void ImportLevel::FollowOpenings() {
    m_Openings.Disconnect();
    m_Openings = m_Level->Board().Grid().evAreaUnlocked.Connect(
        *this, [this](int areaId) { ReportFinishedBuildingsIn(areaId); });
}

// What was finished on land that was shut counts as built once the land opens.
void ImportLevel::ReportFinishedBuildingsIn(int areaId) {
    const GameGrid& grid = m_Level->Board().Grid();
    for (Building& building : m_Level->Board().GetBoardObjectsOf<Building>()) {
        if (building.GetState() == Building::State::FINISHED && grid.GetAreaID(building.Position()) == areaId)
            ActionBus::Report(QuestAction::AC_FINISH_BUILD, building.Kind());
    }
}

}  // namespace quoffles
