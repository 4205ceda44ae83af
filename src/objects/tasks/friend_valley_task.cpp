/*
 * Moves one visit action point through each step: Schedule reserves it, Execute commits it and
 * TryCancel returns what was not executed.
 */
#include "objects/tasks/friend_valley_task.h"

#include "core/actions/action_bus.h"
#include "economy/player/player.h"
#include "objects/active/active_object.h"
#include "objects/tasks/work_queue.h"

namespace quoffles {

bool FriendValleyAOT::Schedule() {
    if (m_Scheduled >= m_Steps) return false;
    ActiveObject* object = AssignedTo();
    if (!object) return false;
    SetTool(&object->GetTool());
    if (!Player::Instance()->TakeFFActionPoints(1, Charge::Reserve)) return false;
    ++m_Scheduled;
    object->NoteStepScheduled();
    if (const auto& queue = Port<WorkQueue>::Get()) queue->AddAction(*object);
    return true;
}

bool FriendValleyAOT::Execute() {
    // A failed effect commits nothing and leaves the step scheduled, so it can be executed again.
    if (m_Count >= m_Scheduled || !ImplExecute()) return false;
    Player::Instance()->FriendFarmActionPoints().Commit(-1);
    ++m_Count;
    ActionBus::Report(QuestAction::AC_HELP_ANY_FRIEND);
    if (m_Count >= m_Steps) FireTaskCompleteEvent();
    return true;
}

bool FriendValleyAOT::TryCancel() {
    const int unexecuted = m_Scheduled - m_Count;
    if (unexecuted > 0) {
        m_Scheduled = m_Count;
        // With 3 steps scheduled and 1 executed, 2 points go back; the executed step stays paid.
        Player::Instance()->FriendFarmActionPoints().Reserve(unexecuted);
    }
    return true;
}

}  // namespace quoffles
