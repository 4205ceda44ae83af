/*
 * Carries out the hits that clear garbage, with one task for the own valley and one for a
 * friend's. An execution checks its handle, marks the garbage modified and looks up the loot; it
 * then moves the damage clip on or, at the last hit, clears the garbage off the board. Both tasks
 * create the loot before they clear, while the garbage is still on the board.
 */
#include "objects/garbage/garbage_tasks.h"

#include "board/grid/board.h"
#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "economy/drops/drop_manager.h"
#include "objects/garbage/garbage.h"

namespace quoffles {
namespace {

/// What the table has for the action on the kind; no row without drops.
PlayerDrop DropFor(std::string_view action, std::string_view kind) {
    // Without a drop manager the answer is a default PlayerDrop.
    return DropManager::HasInstance() ? DropManager::Instance()->GetDropItem(action, kind) : PlayerDrop{};
}

/// Off the board, and gone at the end of the frame.
void Clear(Garbage& garbage) {
    if (Board* board = garbage.GetBoard()) board->RemoveBoardObject(garbage);
    garbage.GetNode().Destroy();
}

}  // namespace

GarbageTask::GarbageTask(Garbage& garbage, int steps, int done)
    : OwnValleyAOT(steps, done), m_Garbage(garbage) {}

std::string GarbageTask::Animation() const {
    return m_Garbage ? m_Garbage->HitAnimation(Supertool()) : "assemble";
}

int GarbageTask::EnergyPerAction() const {
    return m_Garbage && m_Garbage->UseEnergy() ? 1 : 0;
}

bool GarbageTask::ImplExecute() {
    if (!m_Garbage) return false;
    Garbage& garbage = *m_Garbage;
    const std::string_view kind = std::string_view(garbage.Kind());
    garbage.SetModified();
    // The last hit is a kick too: garbage of 3 hits reports 3 kicks, then AC_CUT_GARBAGE and the
    // cut action of the valley's mode.
    ActionBus::Report(garbage.KickAction(), kind, 1);

    PlayerDrop drop;
    if (LastIteration()) {
        ActionBus::Report(QuestAction::AC_CUT_GARBAGE, kind, 1);
        ActionBus::Report(garbage.CutAction(), kind, 1);
        // A supertool's drop comes on top of the ordinary cut drop below.
        if (Supertool()) garbage.CreateDrop(DropFor(garbage.SuperCutAction(), kind));
        drop = DropFor(garbage.CutActionForDrop(), kind);
        garbage.CreateDrop(drop);
        Clear(garbage);
        return true;
    }
    drop = DropFor(garbage.KickActionForDrop(), kind);
    garbage.SyncAnimation(false);
    garbage.CreateDrop(drop);
    return true;
}

FriendFarmGarbageTask::FriendFarmGarbageTask(Garbage& garbage, int steps, int done)
    : FriendValleyAOT(steps, done), m_Garbage(garbage) {}

std::string FriendFarmGarbageTask::Animation() const {
    return m_Garbage ? m_Garbage->HitAnimation(false) : "assemble";
}

bool FriendFarmGarbageTask::ImplExecute() {
    if (!m_Garbage) return false;
    Garbage& garbage = *m_Garbage;
    garbage.SetModified();
    // Each hit here draws on the cut action, while the own valley uses the kick action until the
    // last hit.
    garbage.CreateDrop(DropFor(garbage.CutActionForDrop(), std::string_view(garbage.Kind())));
    if (LastIteration()) {
        Clear(garbage);
    } else {
        garbage.SyncAnimation(false);
    }
    return true;
}

}  // namespace quoffles
