// Buildings that the player's progress has repaired, put right on a board that a save or the server
// brought back unfinished.

#include <array>
#include <string_view>

#include "app/game_scene/game_scene.h"
#include "board/grid/board.h"
#include "core/values/requirement_ports.h"
#include "objects/buildings/building.h"
#include "objects/buildings/building_tasks.h"
#include "objects/scene/scene_start_ports.h"

namespace quoffles {
namespace {

// One row ties a piece of progress to a building: `by` selects whether achievements or quests are
// asked, `name` is the id asked for there, and `building` is the id looked up on the board.
struct Repair {
    enum class By { Achievement, Quest } by;
    std::string_view name;
    std::string_view building;
};

constexpr std::array kRepairs{
    Repair{Repair::By::Achievement, "clBuildBridge", "bl_bridge"},
    Repair{Repair::By::Achievement, "clBuildStoneBridge", "bl_stone_bridge"},
    Repair{Repair::By::Achievement, "clBuildDrawBridge", "bl_drawbridge"},
    Repair{Repair::By::Achievement, "clBuildRopeBridge", "bl_rope_bridge"},
    Repair{Repair::By::Quest, "destroyAvalanche", "bl_avalanche"},
    Repair{Repair::By::Quest, "winterExpFinishSilverMine", "bl_copper_mine"},
    Repair{Repair::By::Quest, "crabTrap1", "bl_crab_traps"},
};

// A port that nobody provides counts as progress not made, so its rows leave the board untouched.
bool Holds(const Repair& repair) {
    if (repair.by == Repair::By::Achievement) {
        const auto& achievements = Port<AchievementFacts>::Get();
        return achievements && achievements->IsAchieved(repair.name);
    }
    const auto& quests = Port<QuestFacts>::Get();
    return quests && quests->IsQuestComplete(repair.name);
}

}  // namespace

// Can be run again on the same board: a finished building is skipped, so its follow-up work is not
// repeated. If the quest crabTrap1 is complete and bl_crab_traps is unfinished, the first run
// finishes it and a second run passes over it.
void GameScene::FixBuildingsAndBridges(Board& board) {
    for (const Repair& repair : kRepairs) {
        if (!Holds(repair)) continue;
        Building* building = board.GetBoardObjectOf<Building>(repair.building);
        if (!building || building->GetState() == Building::State::FINISHED) continue;
        // The state changes first, so that the repair hook and the area unlocking both meet a
        // building that is already FINISHED.
        building->ChangeState(Building::State::FINISHED);
        building->OnBuildingRepaired();
        ExpansionUnlockTool::TryUnlockArea(*building);
    }
}

}  // namespace quoffles
