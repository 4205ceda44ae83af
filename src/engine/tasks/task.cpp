#include "engine/tasks/task.h"

namespace quoffles {

void TaskGroup::Adopt(std::shared_ptr<detail::TaskState> task) {
    std::erase_if(m_Tasks, [](const auto& owned) { return owned->IsDone(); });
    m_Tasks.push_back(task);
    task->Start();
    // The task may have destroyed this group by now.
}

void TaskGroup::CancelAll() {
    for (const auto& task : std::exchange(m_Tasks, {})) task->Cancel();
}

}  // namespace quoffles
