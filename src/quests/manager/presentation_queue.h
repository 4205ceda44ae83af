#pragma once

#include <deque>
#include <functional>

#include "engine/tasks/task.h"

namespace quoffles {

/// Steps shown one after another, each after its own delay. A step keeps the head of the queue while it
/// runs, and the next one begins only once the step, or a callback that it has handed out, calls Dequeue:
/// so the steps never overlap, and each delay counts from the moment the step before it ended.
class PresentationQueue {
public:
    using Action = std::function<void()>;

    struct Entry {
        Action action;
        /// Seconds of real time, whatever the game's time scale.
        float delay = 0;
    };

    void Enqueue(Action action, float delay) { m_Entries.push_back({std::move(action), delay}); }
    /// Ends the step at the head. Nothing while none runs.
    void Dequeue();

    bool IsLocked() const { return m_Locked; }
    bool IsEmpty() const { return m_Entries.empty(); }
    std::size_t Size() const { return m_Entries.size(); }

    /// Runs the steps for as long as its owner lives: start it once. A step that throws is logged and ends
    /// at once, so that the queue goes on.
    Routine Run();

private:
    std::deque<Entry> m_Entries;
    bool m_Locked = false;
};

}  // namespace quoffles
