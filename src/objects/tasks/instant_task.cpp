#include "objects/tasks/instant_task.h"

#include "objects/active/active_object.h"

namespace quoffles {

void InstantTask::Assign(ActiveObject& target) {
    m_AssignedTo = target;
    Execute();
}

void InstantTask::Unassign() {
    m_AssignedTo = nullptr;
}

ActiveObject* InstantTask::AssignedTo() const {
    return m_AssignedTo.Get();
}

bool InstantTask::Execute() {
    if (m_Complete) return false;
    // It completes even when its effect fails, so that the object lets go of it.
    try {
        ImplExecute();
    } catch (...) {
        m_Complete = true;
        evTaskDidComplete.Raise(*this);
        throw;
    }
    m_Complete = true;
    evTaskDidComplete.Raise(*this);
    return true;
}

}  // namespace quoffles
