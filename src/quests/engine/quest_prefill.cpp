#include "quests/engine/quest_prefill.h"

#include <algorithm>

#include "board/grid/board.h"
#include "board/level/default_level_manager.h"
#include "core/actions/quest_action.h"
#include "core/data/data_registry.h"
#include "core/storage/istorage.h"
#include "core/values/current_event.h"
#include "economy/researches/researches_service.h"
#include "economy/storage/backpack.h"
#include "economy/tools/player_inventory.h"
#include "engine/base/text.h"
#include "objects/buildings/building.h"
#include "objects/gifts/gift_box.h"
#include "play/level/import_level.h"
#include "quests/engine/quest.h"
#include "quests/engine/quest_ports.h"

namespace quoffles::Quests {
namespace {

/// The value less the target's baseline, never below 0.
int LessBaseline(const QuestTarget& target, int value) {
    return std::max(0, value - target.CheckCount());
}

/// 1 when the building of that kind is done: finished on the board, or gone from it as such buildings go
/// once repaired. With `bought`, one whose repair has been paid for and is under way counts as well: its
/// purchase is told only once, when it is paid, and a quest that opens later would wait for it for ever.
int BuildingDone(const Board& board, std::string_view kind, bool bought) {
    const Building* first = board.GetBoardObjectOf<Building>(kind);
    if (!first) return Building::ShouldBeRemoved(kind) ? 1 : 0;
    const Building::State state = first->GetState();
    return state == Building::State::FINISHED || (bought && state == Building::State::BUILDING) ? 1 : 0;
}

/// The kicks that the boxes holding a gift that the target asks for still need, wherever they stand.
int KicksLeft(const Board& board, const QuestTarget& target) {
    int left = 0;
    for (const GiftBox& box : board.GetBoardObjectsOf<GiftBox>()) {
        if (box.IsFestivalBox() || !target.Accepts(box.Gift())) continue;
        if (const std::optional<Progress> kicks = box.GetTaskActualProgress())
            left += kicks->total - kicks->done;
    }
    return left;
}

void PrefillTarget(QuestTarget& target, Board* board, const IGameEvent* event) {
    const std::string& action = target.Action();
    const std::string kind(target.Kind().ToString());
    if (action == QuestAction::AC_BUY_SEEDBED || action == QuestAction::AC_BUY_FRTREE ||
        action == QuestAction::AC_BUY_FLBED) {
        if (board) target.SetProgress(LessBaseline(target, CountInUnlockedAreas(*board, kind)));
    } else if (action == QuestAction::AC_BUY_DECOR) {
        if (board && !kind.empty()) target.SetProgress(CountInUnlockedAreas(*board, kind));
    } else if (action == QuestAction::AC_BUY_BUILDING || action == QuestAction::AC_FINISH_BUILD) {
        const bool bought = action == QuestAction::AC_BUY_BUILDING;
        if (board) target.SetProgress(LessBaseline(target, BuildingDone(*board, kind, bought)));
    } else if (action == QuestAction::AC_KICK_GIFT) {
        // The player may open a box before the quest that asks for it, as the one nearest the hedgehog:
        // only the kicks that are left can still be told.
        if (board && !target.Kinds().empty())
            target.SetProgress(std::max(0, target.Count() - KicksLeft(*board, target)));
    } else if (action == QuestAction::AC_MAKE_RARE) {
        if (IsOnceCraftDone(kind) || IsToolOwned(kind)) target.SetProgress(target.Count());
    } else if (action == QuestAction::AC_INVITE_GUEST) {
        const auto& houses = Port<GuestHouseFacts>::Get();
        target.SetProgress(LessBaseline(target, houses ? houses->GuestCount(kind) : 0));
    } else if (action == QuestAction::AC_FINISH_SCIENCE || action == QuestAction::AC_START_SCIENCE) {
        if (!ResearchesService::HasInstance()) return;
        const ResearchesService& researches = *ResearchesService::Instance();
        bool done = researches.IsItemStudied(kind);
        if (action == QuestAction::AC_START_SCIENCE) done = done || researches.IsItemBeingStudied(kind);
        target.SetProgress(LessBaseline(target, done ? 1 : 0));
    } else if (action == QuestAction::AC_UPGRADE_BACKPACK_CAP) {
        if (Backpack::HasInstance())
            target.SetProgress(LessBaseline(target, Backpack::Instance()->CapacityLevel()));
    } else if (action == QuestAction::AC_UPGRADE_BACKPACK_ENERGY) {
        if (Backpack::HasInstance())
            target.SetProgress(LessBaseline(target, Backpack::Instance()->EnergyLevel()));
    } else if (action == QuestAction::AC_GET_EVENT_LEVEL) {
        if (!event) return;
        const std::optional<int> needed = ParseNumber<int>(Trim(kind));
        target.SetProgress(needed && event->Level() >= *needed ? target.Count() : 0);
    }
}

}  // namespace

Board* OwnLoadedBoard() {
    if (!DefaultLevelManager::HasInstance() || !ImportLevel::HasInstance()) return nullptr;
    const ImportLevel& importer = *ImportLevel::Instance();
    return importer.IsLevelLoaded() ? importer.GetBoard() : nullptr;
}

int CountInUnlockedAreas(const Board& board, std::string_view kind) {
    int count = 0;
    for (const BoardObject& object : board.GetBoardObjects(kind)) {
        if (board.Grid().IsAreaUnlocked(object.Position())) ++count;
    }
    return count;
}

bool IsToolOwned(std::string_view kind) {
    const Data::ToolItem* tool = DataRegistry::Tools().FindItem(kind);
    const auto& storage = Port<IStorage>::Get();
    return tool && storage && storage->GetValue(PlayerInventory::LevelKey(tool->type)) >= tool->level;
}

bool IsOnceCraftDone(std::string_view kind) {
    const Data::CraftItem* recipe = DataRegistry::GetCraft(kind);
    const auto& storage = Port<IStorage>::Get();
    return recipe && recipe->once && storage && recipe->HasBeenCrafted(*storage);
}

void Prefill(Quest& quest) {
    Board* board = OwnLoadedBoard();
    const IGameEvent* event = CurrentEvent();
    for (QuestTarget& target : quest.Targets()) PrefillTarget(target, board, event);
}

}  // namespace quoffles::Quests
