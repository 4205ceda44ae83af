/*
 * Keeps the counters, tool and target handle shared by multi-step tasks, while subclasses move the
 * counters.
 */
#include "objects/tasks/abstract_active_object_task.h"

#include <algorithm>

#include "objects/active/active_object.h"

namespace quoffles {

AbstractActiveObjectTask::AbstractActiveObjectTask(int steps, int done) : m_Steps(std::max(steps, 0)) {
    // Saved steps count as both scheduled and executed: steps 5, done 7 gives 5 and 5, already
    // complete.
    m_Count = m_Scheduled = std::clamp(done, 0, m_Steps);
}

const HandTool& AbstractActiveObjectTask::Tool() const {
    static const HandTool kNoTool;
    return m_Tool ? *m_Tool : kNoTool;
}

void AbstractActiveObjectTask::Assign(ActiveObject& target) {
    m_AssignedTo = target;
}

void AbstractActiveObjectTask::Unassign() {
    m_AssignedTo = nullptr;
}

ActiveObject* AbstractActiveObjectTask::AssignedTo() const {
    return m_AssignedTo.Get();
}

}  // namespace quoffles
