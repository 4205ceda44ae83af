#pragma once

#include "objects/tasks/task.h"

namespace quoffles {

class ActiveObject;

/// Work done in one go, as soon as it is assigned. The hedgehog never sees it.
class InstantTask : public ITask, public IAssignableTask<ActiveObject> {
public:
    /// Stores the object and executes at once.
    void Assign(ActiveObject& target) override;
    void Unassign() override;

    /// 1 of 1 once done.
    Progress GetProgress() const override { return {m_Complete ? 1 : 0, 1}; }
    bool Complete() const override { return m_Complete; }
    /// Runs the effect once and completes, whatever the effect did. False when already complete.
    bool Execute() override;

    /// Null while it is not assigned, or once the object has gone.
    ActiveObject* AssignedTo() const;

protected:
    virtual void ImplExecute() = 0;

private:
    bool m_Complete = false;
    Handle<ActiveObject> m_AssignedTo;
};

}  // namespace quoffles
