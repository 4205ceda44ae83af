/*
 * Run locks the queue before the head's delay and then calls its action; Dequeue pops that head
 * and unlocks.
 */
#include "quests/manager/presentation_queue.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/tasks/waits.h"

namespace quoffles {

void PresentationQueue::Dequeue() {
    if (!m_Locked) return;
    if (!m_Entries.empty()) m_Entries.pop_front();
    m_Locked = false;
}

Routine PresentationQueue::Run() {
    for (;;) {
        co_await Until([this] { return !m_Locked && !m_Entries.empty(); });
        // A copy, because an action that calls Dequeue itself pops its own entry while it still
        // runs.
        const Entry head = m_Entries.front();
        m_Locked = true;
        co_await RealSeconds(head.delay);
        try {
            head.action();
        } catch (const std::exception& e) {
            Log::Error("a step of the quests' presentation failed: {0}", e.what());
            Dequeue();
        }
    }
}

}  // namespace quoffles
