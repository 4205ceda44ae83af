/*
 * Carries out the steps of repairs and crafts on a building. Each task holds a handle to its
 * building and does nothing once that is gone. A repair gives a drop at each step, and the last
 * step marks the building finished, opens what it grants, reports it, and only then removes or
 * replaces it. A craft takes ingredients at the start of a cycle and stores the product at its
 * end, while m_Working remembers between steps whether the building's work has been started.
 */
#include "objects/buildings/building_tasks.h"

#include <algorithm>

#include "board/animation/import_level_data.h"
#include "board/grid/board.h"
#include "board/objects/board_object_factory.h"
#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/data/production/crafts.h"
#include "economy/drops/drop_manager.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/runtime/service.h"
#include "objects/buildings/building.h"
#include "objects/buildings/building_ports.h"
#include "sdk/facade/corvane.h"

namespace quoffles {
namespace {

/// What the table has for the action on the kind; no row without drops.
PlayerDrop DropFor(std::string_view action, std::string_view kind) {
    return DropManager::HasInstance() ? DropManager::Instance()->GetDropItem(action, kind) : PlayerDrop{};
}

/// Off the board, and gone at the end of the frame.
void Remove(Building& building) {
    if (Board* board = building.GetBoard()) board->RemoveBoardObject(building);
    building.GetNode().Destroy();
}

/// The replacement stands where the building stood, made by the class of its kind.
void Replace(Building& building, const LevelObject& replacement) {
    // Both are read before the building leaves the board, as the factory needs them. Without
    // either, the old building stays where it is.
    Board* board = building.GetBoard();
    Node* parent = building.GetNode().Parent();
    if (!board || !parent) return;
    board->RemoveBoardObject(building);
    BoardObjectFactory factory(*board, *parent, building.GetValleyMode(), FindService<ImportLevelData>());
    BoardObject* made =
        Service<BoardObjectKinds>().Create(factory, std::make_shared<LevelObject>(replacement));
    building.GetNode().Destroy();
    // By now the old building is already off the board, so a replacement without a class leaves
    // the place empty.
    if (!made) {
        Log::Error("The replacement {} of {} has no class", replacement.kind.ToString(),
                   building.Kind().ToString());
        return;
    }
    made->Restore();
    board->AddBoardObject(*made);
}

// The state changes first, so that OnBuildingRepaired runs on a finished building; TryUnlockArea
// also tests for that state.
void Finish(Building& building) {
    building.ChangeState(Building::State::FINISHED);
    building.OnBuildingRepaired();
}

/// A guest building opens its house with it.
void OpenGuestHouse(const Building& building) {
    if (building.GetBuildingGroup() != BuildingGroup::GUEST) return;
    GuestHouses* houses = Port<GuestHouses>::Get().Get();
    // HouseLevel gives an optional, and an empty one does not equal 0. So a kind without a house
    // is left alone, as is a house already at level 1 or above.
    if (houses && houses->HouseLevel(building.Kind()) == 0) houses->Upgrade(building.Kind());
}

/// To the quests and the achievements alike, once.
void ReportFinished(std::string_view kind) {
    ActionBus::Report(QuestAction::AC_FINISH_BUILD, kind, 1);
}

}  // namespace

// ---- Repairs

RepairBuildingTask::RepairBuildingTask(Building& building, bool remove,
                                       std::optional<LevelObject> replacement, int steps, int done)
    : OwnValleyAOT(steps, done),
      m_Building(building),
      m_Remove(remove),
      m_Replacement(std::move(replacement)) {}

std::string RepairBuildingTask::Animation() const {
    return m_Building ? std::string(m_Building->RepairAnimationName()) : "hammer";
}

bool RepairBuildingTask::ImplExecute() {
    if (!m_Building) return false;
    Building& building = *m_Building;
    const std::string kind = building.Kind().ToString();
    building.SetModified();
    if (!LastIteration()) {
        building.CreateDrop(DropFor(QuestAction::AC_BUILD, kind));
        return true;
    }
    building.CreateDrop(DropFor(QuestAction::AC_FINISH_BUILD, kind));
    Finish(building);
    OpenGuestHouse(building);
    ReportFinished(kind);
    // Has to come before the building is removed or replaced, since it works on the building's
    // board.
    ExpansionUnlockTool::TryUnlockArea(building);
    // A replacement wins over removal when both are set.
    if (m_Replacement) {
        Replace(building, *m_Replacement);
    } else if (m_Remove) {
        Remove(building);
    }
    return true;
}

void RepairBuildingInstantTask::ImplExecute() {
    if (!m_Building) return;
    Building& building = *m_Building;
    const std::string kind = building.Kind().ToString();
    const PlayerDrop drop = DropFor(QuestAction::AC_FINISH_BUILD, kind);
    Finish(building);
    OpenGuestHouse(building);
    // The purchase was reported by the repair that paid for it.
    building.CreateDrop(drop);
    ExpansionUnlockTool::TryUnlockArea(building);
    ReportFinished(kind);
    if (m_Remove) Remove(building);
}

// ---- Crafts

CraftTask::CraftTask(Building& building, const Data::CraftItem& item, int cycles, int done)
    : OwnValleyAOT(cycles * std::max(item.steps, 1), done), m_Building(building), m_Item(&item) {}

bool CraftTask::ImplExecute() {
    if (!m_Building) return false;
    Building& building = *m_Building;
    const Data::CraftItem& item = *m_Item;
    // The same floor of 1 as in the constructor, which also keeps the modulo from dividing by
    // zero. With 3 steps and 2 cycles there are 6 runs: counts 0 to 5 give positions 0, 1, 2, 0,
    // 1, 2, so ingredients are taken at counts 0 and 3 and items made at 2 and 5. With 1 step, one
    // run does both.
    const int stepsPerCycle = std::max(item.steps, 1);
    const int position = m_Count % stepsPerCycle;
    building.SetModified();
    if (!m_Working) {
        m_Working = true;
        // Also the stop that an earlier craft left pending.
        building.CancelStopWork();
        building.StartWork(2, true);
    }
    // Also a step that has just started the work may be the last one queued.
    if (m_Working && m_Count + 1 == m_Scheduled) {
        building.StopWorkIn(2);
        m_Working = false;
    }
    // Checked again at each new cycle, so a long order can end halfway; the cycles already done
    // keep their products.
    if (position == 0 && !Player::Instance()->TakeOrShowMissing(item.ingridients)) {
        building.CancelAction(true);
        return false;
    }

    const std::string_view buildingKind = building.Kind();
    if (position != stepsPerCycle - 1) {
        const PlayerDrop drop = DropFor(QuestAction::AC_CRAFT, item.kind);
        building.CreateDrop(drop);
        if (DropManager* drops = DropManager::Instance().Get()) {
            // The special icons wait until the drop's own have had their turn: three drops mean
            // three intervals, and no drop row means no wait.
            const float delay =
                DropManager::kIconInterval * static_cast<float>(drop.drop ? drop.drop->AllDrops().size() : 0);
            drops->CreateSpecialDropIcons(QuestAction::AC_CRAFT_BUILD, buildingKind, building.GetNode(),
                                          delay);
        }
        return true;
    }

    building.StopWorkIn(2);
    building.CreateDrop(DropFor(QuestAction::AC_FINISH_CRAFT, item.kind));
    float delay = 0;
    // At most three units are shown, while AddValue below credits the full result: 5 made gives
    // three drops and 5 in storage. If special icons appear for each unit, the units start at 0, 2
    // and 4 intervals.
    for (int unit = 0; unit < std::min(item.result, 3); ++unit) {
        building.CreateDrop(item.kind, 1, delay);
        delay += DropManager::kIconInterval;
        if (DropManager* drops = DropManager::Instance().Get();
            drops && drops->CreateSpecialDropIcons(QuestAction::AC_FINISH_CRAFT_BUILD, buildingKind,
                                                   building.GetNode(), delay)) {
            delay += DropManager::kIconInterval;
        }
    }
    Storage& storage = Player::Instance()->GetStorage();
    storage.AddValue(item.kind, item.result);
    if (item.once) item.MarkCrafted(storage);
    // The quests count the units made; the achievements count the craft, by the item and not the building.
    ActionBus::ReportToQuests(QuestAction::AC_MAKE_RARE, item.kind, static_cast<float>(item.result));
    ActionBus::ReportToAchievements(QuestAction::AC_MAKE_RARE, item.kind);
    ActionBus::ReportToQuests(QuestAction::AC_FINISH_CRAFT, buildingKind, 1);
    return true;
}

// ---- Areas

void ExpansionUnlockTool::TryUnlockArea(Building& building) {
    const int id = building.UnlockedArea();
    Board* board = building.GetBoard();
    // An id of 0 or less means that the building grants no area.
    if (id <= 0 || building.GetState() != Building::State::FINISHED || !board) return;
    // Stops a repeated call from sending the event again for an area that is already open.
    if (board->Grid().IsAreaUnlocked(id)) return;
    board->Grid().SetAreaUnlocked(id, true, true);
    Corvane::SendEventWithMMP("TUTORIAL_COMPLETION", {{"af_content_id", std::to_string(id)}});
}

}  // namespace quoffles
