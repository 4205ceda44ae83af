#pragma once

#include "economy/tools/hand_tool.h"
#include "objects/tasks/task.h"

namespace quoffles {

class ActiveObject;

/// The base of multi-step work on an active object. It counts its steps: 0 <= count <= scheduled <=
/// steps. A task made with a saved `done` resumes with that progress.
class AbstractActiveObjectTask : public IActiveObjectTask, public IAssignableTask<ActiveObject> {
public:
    /// `done` is clamped into 0..steps.
    AbstractActiveObjectTask(int steps, int done);

    // ---- ITask
    Progress GetProgress() const override { return {m_Count, m_Steps}; }
    bool Complete() const override { return m_Count >= m_Steps; }

    // ---- IActiveObjectTask
    const HandTool& Tool() const override;
    bool Active() const override { return m_Count < m_Scheduled; }
    bool WrapToAssignedObject() const override { return false; }
    int Scheduled() const override { return m_Scheduled; }

    // ---- IAssignableTask
    void Assign(ActiveObject& target) override;
    void Unassign() override;

    int Steps() const { return m_Steps; }
    int Count() const { return m_Count; }
    /// Null while it is not assigned, or once the object has gone.
    ActiveObject* AssignedTo() const;
    /// The step about to execute is the last one.
    bool LastIteration() const { return m_Steps == m_Count + 1; }

protected:
    void FireTaskCompleteEvent() { evTaskDidComplete.Raise(*this); }
    /// Null until chosen.
    HandTool* ChosenTool() const { return m_Tool; }
    void SetTool(HandTool* tool) { m_Tool = tool; }

    int m_Scheduled = 0;
    int m_Steps = 0;
    int m_Count = 0;

private:
    HandTool* m_Tool = nullptr;  ///< Owned by the player's inventory, which outlives the valley's objects.
    Handle<ActiveObject> m_AssignedTo;
};

}  // namespace quoffles
