/*
 * Queues actions under a lock, and Update moves the due ones out before running them.
 */
#include "core/threading/update_executor.h"

namespace quoffles {

void UpdateExecutor::ExecuteInUpdate(std::function<void()> action, int skip) {
    const std::scoped_lock lock(m_QueueLock);
    m_Queue.push_back({std::move(action), skip});
}

void UpdateExecutor::Update() {
    // Outside the lock, so that an action may queue another.
    for (const auto& action : TakeDueActions()) Guarded(action);
}

std::vector<std::function<void()>> UpdateExecutor::TakeDueActions() {
    const auto isDue = [](const Entry& entry) { return entry.skip <= 0; };
    std::vector<std::function<void()>> due;

    const std::scoped_lock lock(m_QueueLock);
    for (Entry& entry : m_Queue) {
        if (isDue(entry)) due.push_back(std::move(entry.action));
    }
    std::erase_if(m_Queue, isDue);
    // Comes after the erase: an entry queued with skip 1 is left by this update, drops to 0 here
    // and is taken by the next.
    for (Entry& entry : m_Queue) --entry.skip;
    return due;
}

}  // namespace quoffles
