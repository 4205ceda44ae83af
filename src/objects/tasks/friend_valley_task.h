#pragma once

#include "objects/tasks/abstract_active_object_task.h"

namespace quoffles {

/// Help in a friend's valley. Each step costs one of the day's visit action points, reserved at the tap and
/// spent when it runs.
class FriendValleyAOT : public AbstractActiveObjectTask {
public:
    using AbstractActiveObjectTask::AbstractActiveObjectTask;

    bool Schedule() override;
    bool Execute() override;
    /// Always succeeds.
    bool TryCancel() override;

protected:
    virtual bool ImplExecute() = 0;
};

}  // namespace quoffles
