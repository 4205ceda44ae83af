#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/object.h"
#include "objects/active/active_object.h"
#include "objects/tasks/task.h"

namespace quoffles {

/// Executes every scheduled step of the queued objects, as the hedgehog does, and counts them.
inline int WorkQueued(std::vector<Handle<ActiveObject>>& queued) {
    int steps = 0;
    for (const Handle<ActiveObject>& object : std::exchange(queued, {})) {
        while (object) {
            const std::shared_ptr<IActiveObjectTask> task = object->AssignedTaskPtr();
            if (!task || !task->Active() || !task->Execute()) break;
            ++steps;
        }
    }
    return steps;
}

}  // namespace quoffles
