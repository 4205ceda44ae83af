#include "engine/tasks/scheduler.h"

#include <utility>

#include "engine/tasks/waits.h"

namespace quoffles {

void Scheduler::Park(TaskPointer task, Wait& wait) {
    (wait.IsAskedAtEndOfFrame() ? m_WaitingForEndOfFrame : m_Waiting).push_back({std::move(task), &wait});
}

void Scheduler::ResumeSoon(TaskPointer task) {
    m_DueSoon.push_back(std::move(task));
}

void Scheduler::WatchSubjectOf(TaskPointer task) {
    m_Watched.emplace_back(task);
}

void Scheduler::RunWaits() {
    Ask(m_Waiting);
    while (!m_DueSoon.empty()) {
        for (const TaskPointer& task : std::exchange(m_DueSoon, {})) task->Resume();
    }
}

void Scheduler::RunEndOfFrameWaits() {
    Ask(m_WaitingForEndOfFrame);
}

void Scheduler::Ask(std::vector<Parked>& parked) {
    // By index: a resumed task parks again at the end, where this pass does not reach it.
    for (std::size_t i = 0, count = parked.size(); i < count; ++i) {
        const auto ask = [](void* wait) { return static_cast<Wait*>(wait)->Ask(); };
        if (!parked[i].task->Resume(ask, parked[i].wait)) continue;
        // Let go of here and not while erasing: the end of a task may run code that parks another.
        const Parked over = std::exchange(parked[i], {});
    }
    std::erase_if(parked, [](const Parked& entry) { return !entry.wait; });
}

void Scheduler::CancelOrphans() {
    for (std::size_t i = 0; i < m_Watched.size(); ++i) {
        const TaskPointer task = m_Watched[i].lock();
        if (task && task->IsOrphaned()) task->Cancel();
        if (!task || task->IsDone()) m_Watched[i].reset();
    }
    std::erase_if(m_Watched, [](const auto& task) { return task.expired(); });
}

void Scheduler::CancelAll() {
    CancelOrphans();
    for (auto* parked : {&m_Waiting, &m_WaitingForEndOfFrame}) {
        for (const Parked& entry : std::exchange(*parked, {})) entry.task->Cancel();
    }
    while (!m_DueSoon.empty()) {
        for (const TaskPointer& task : std::exchange(m_DueSoon, {})) task->Cancel();
    }
}

}  // namespace quoffles
