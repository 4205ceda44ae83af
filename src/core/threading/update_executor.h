#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/singleton.h"

namespace quoffles {

/// Runs actions on the main thread, in the update of a later frame. Those still waiting are dropped with its
/// scene. Another thread must be handed the executor itself, since Instance belongs to the main thread.
class UpdateExecutor final : public Singleton<UpdateExecutor> {
public:
    /// Runs `action` once, after letting `skip` updates pass. Actions that fall due together run in the order
    /// queued, each as a failure boundary. Safe on any thread.
    void ExecuteInUpdate(std::function<void()> action, int skip = 0);

private:
    struct Entry {
        std::function<void()> action;
        int skip;
    };

    void Update() override;
    std::vector<std::function<void()>> TakeDueActions();

    std::mutex m_QueueLock;
    std::vector<Entry> m_Queue;
};

}  // namespace quoffles
