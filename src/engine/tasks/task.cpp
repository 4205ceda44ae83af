#include "engine/tasks/task.h"

namespace quoffles {

TaskGroup::~TaskGroup() {
    // A task may start another as it is unwound.
    while (!m_Tasks.empty()) CancelAll();
}

void TaskGroup::Adopt(std::shared_ptr<detail::TaskState> task) {
    std::erase_if(m_Tasks, [](const auto& owned) {
        const auto state = owned.lock();
        return !state || state->IsDone();
    });
    m_Tasks.push_back(task);
    task->Start();
    // The task may have destroyed this group by now.
}

void TaskGroup::CancelAll() {
    for (const auto& owned : std::exchange(m_Tasks, {})) {
        if (const auto task = owned.lock()) task->Cancel();
    }
}

}  // namespace quoffles
