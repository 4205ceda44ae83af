#pragma once

#include <memory>
#include <vector>

#include "engine/tasks/task_state.h"

namespace quoffles {

class Wait;

/// Holds the waiting tasks and resumes them in their turn of the frame. Internal to the engine.
class Scheduler {
public:
    using TaskPointer = std::shared_ptr<detail::TaskState>;

    void Park(TaskPointer task, Wait& wait);
    /// Resumes `task` with the next waits that are run.
    void ResumeSoon(TaskPointer task);
    /// Watches a task that must not outlive the object that it is a member of.
    void WatchSubjectOf(TaskPointer task);

    void RunWaits();
    void RunEndOfFrameWaits();
    /// Cancels the tasks of destroyed objects, while those objects' memory is still there.
    void CancelOrphans();
    void CancelAll();

private:
    struct Parked {
        TaskPointer task;
        Wait* wait = nullptr;  ///< Lies in the task's coroutine, so it is valid only while the task runs.
    };

    static void Ask(std::vector<Parked>& parked);

    std::vector<Parked> m_Waiting;
    std::vector<Parked> m_WaitingForEndOfFrame;
    std::vector<TaskPointer> m_DueSoon;
    std::vector<std::weak_ptr<detail::TaskState>> m_Watched;
};

}  // namespace quoffles
