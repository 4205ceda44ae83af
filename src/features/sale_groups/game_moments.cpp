#include "features/sale_groups/game_moments.h"

#include <exception>
#include <string_view>
#include <vector>

#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "features/sale_groups/sale_groups_service.h"
#include "quests/engine/quest.h"
#include "quests/engine/quest_engine.h"

namespace quoffles {
namespace {

/// An offer that cannot be made is logged: the quest that started, or the dialog that closed, goes on.
void Activate(SaleGroupsService& groups, std::string_view kind) {
    try {
        groups.AddActiveSaleGroup(kind);
    } catch (const std::exception& error) {
        Log::Error("The sale group was not offered: {0}", error.what());
    }
}

}  // namespace

void GameMomentsHandler::OnAwake() {
    // Connections die with this handler, so nothing is left to undo when it goes.
    if (const auto& quests = QuestEngine::Instance()) {
        quests->evQuestStarted.Connect(*this, [this](Quests::Quest& quest) { OnQuestStarted(quest); });
    } else {
        Log::Error("null {0}, this={1}", "QuestEngine", ToString());
    }
    if (const auto& player = Player::Instance()) {
        player->evNoEnergyMsgDialogClosed.Connect(*this, [this] { Player_evNoEnergyMsgDialogClosed(); });
    } else {
        Log::Error("null {0}, this={1}", "Player", ToString());
    }
}

void GameMomentsHandler::OnQuestStarted(Quests::Quest& quest) {
    for (const QuestTrigger& trigger : kQuestTriggers) {
        if (quest.Name() != trigger.questName) continue;
        if (const auto& groups = SaleGroupsService::Instance()) Activate(*groups, trigger.saleGroupKind);
        return;
    }
}

void GameMomentsHandler::Player_evNoEnergyMsgDialogClosed() {
    const auto& player = Player::Instance();
    const auto& groups = SaleGroupsService::Instance();
    if (!player || !groups) return;
    const int level = player->Level();
    if (level < ev1MinPlayerLevel || level > ev1MaxPlayerLevel) return;

    // Without the puzzles their one-time offer is never open.
    const Handle<OneTimePuzzleOffer>& puzzles = Port<OneTimePuzzleOffer>::Get();
    std::vector<int> cases;
    if (puzzles && !puzzles->WasEv1()) cases.push_back(puzzleCase);
    if (!groups->WasEv1()) cases.push_back(saleGroupCase);
    if (cases.empty()) return;

    const int picked = cases[Service<Random>().Index(cases.size())];
    // The flag is set first: a kind that has left its table is not offered again and again.
    if (picked == saleGroupCase) {
        groups->SetWasEv1(true);
        Activate(*groups, ev1SaleGroupKind);
    } else {
        puzzles->SetWasEv1(true);
        try {
            puzzles->AddActivePuzzle(ev1PuzzleKind);
        } catch (const std::exception& error) {
            Log::Error("The one-time puzzle was not offered: {0}", error.what());
        }
    }
}

}  // namespace quoffles
