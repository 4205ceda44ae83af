#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/object.h"

namespace quoffles::detail {

/// What every copy of a Task shares: the coroutine, its outcome and who waits for it.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Unstarted, Running, Succeeded, Failed, Cancelled };

    /// Without a `frame` the task counts as running, and ends through Complete.
    TaskState(std::coroutine_handle<> frame, bool hasResult);
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState();

    Status GetStatus() const { return m_Status; }
    bool IsRunning() const { return m_Status == Status::Running; }
    bool IsDone() const { return m_Status > Status::Running; }

    /// Makes sure that the coroutine is never resumed after `subject` is destroyed.
    void BindTo(const Object& subject) { m_Subject = subject.GetPulse(); }
    bool IsOrphaned() const { return m_Subject && !*m_Subject; }

    /// Runs an unstarted task up to its first wait.
    void Start();
    /// Goes on after a wait, if `ready` (which may run game code) agrees. Returns whether the wait is over.
    bool Resume(bool (*ready)(void*) = nullptr, void* context = nullptr);
    /// Stops the task and the one it is running. Awaiters get `reason`, by default TaskCancelled.
    /// A task that is executing right now goes on until its next wait.
    void Cancel(std::exception_ptr reason = nullptr);

    /// Makes this task wait for `other`, starting it if nobody has. Returns whether to suspend.
    bool Await(const std::shared_ptr<TaskState>& other);

    /// Records the outcome: success when `error` is null.
    void SetOutcome(std::exception_ptr error);
    /// Ends a task that has no coroutine.
    void Complete(std::exception_ptr error);
    /// Throws what the task failed or was cancelled with.
    void ThrowUnlessSucceeded();

private:
    bool IsOnStack() const;
    void Settle();

    std::coroutine_handle<> m_Frame;
    std::shared_ptr<TaskState> m_Child;  ///< The task that this one started by awaiting it.
    std::vector<std::shared_ptr<TaskState>> m_Awaiters;
    Object::Pulse m_Subject;
    std::exception_ptr m_Error;
    Status m_Status;
    bool m_HasResult;
    bool m_Executing = false;
    bool m_Observed = false;  ///< Somebody has seen the failure or is about to.
};

template <class T>
struct ResultState : TaskState {
    explicit ResultState(std::coroutine_handle<> frame = {}) : TaskState(frame, true) {}
    std::optional<T> result;
};

template <>
struct ResultState<void> : TaskState {
    explicit ResultState(std::coroutine_handle<> frame = {}) : TaskState(frame, false) {}
};

template <class T>
struct CoroutineResult {
    ResultState<T>* state = nullptr;

    // The coroutine's start sets `state`, which the analyzer does not follow.
    void return_value(T value) {
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
        state->result.emplace(std::move(value));
        state->SetOutcome(nullptr);
    }
};

template <>
struct CoroutineResult<void> {
    ResultState<void>* state = nullptr;

    // The coroutine's start sets `state`, which the analyzer does not follow.
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    void return_void() { state->SetOutcome(nullptr); }
};

}  // namespace quoffles::detail
