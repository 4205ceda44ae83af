#pragma once

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/tasks/task_state.h"

namespace quoffles {

/// Thrown at whoever awaits a cancelled task. Left uncaught, it cancels the awaiter quietly too.
class TaskCancelled : public std::runtime_error {
public:
    explicit TaskCancelled(const char* message = "The operation was cancelled") : runtime_error(message) {}
};

/// A cancellation by WithTimeout. Left uncaught, it is a failure like any other.
class TaskTimedOut : public TaskCancelled {
public:
    TaskTimedOut() : TaskCancelled("The operation timed out") {}
};

/// The one coroutine type, for routines and asynchronous work alike. Main thread only.
///
/// Calling a coroutine only makes the task. It runs once it is awaited (it then stops with its awaiter)
/// or handed to an owner: Component::StartRoutine, Component::StartTask or a TaskGroup. Copies share
/// the task, and any number may await one that runs. Cancelling unwinds the coroutine where it waits,
/// so clean-up belongs in destructors. A member coroutine of an Object is also cancelled with that
/// object, whoever runs it.
///
/// A failure goes to the awaiters. Without any it is reported as uncaught: at once for a Routine, and
/// for a task with a result when the last copy goes without anyone having asked for it.
///
/// Coroutines take their arguments by value, and a capturing lambda is never a coroutine.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::CoroutineResult<T> {
        const Object* subject = nullptr;

        promise_type() = default;
        template <std::derived_from<Object> Self, class... Args>
        explicit promise_type(Self& self, Args&...) : subject(&self) {}

        Task get_return_object() {
            auto shared = std::make_shared<detail::ResultState<T>>(
                std::coroutine_handle<promise_type>::from_promise(*this));
            this->state = shared.get();
            if (subject) shared->BindTo(*subject);
            return Task(std::move(shared));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->state->SetOutcome(std::current_exception()); }
    };

    /// No task: it is not running, cancelling it does nothing and awaiting it throws.
    Task() = default;
    explicit Task(std::shared_ptr<detail::ResultState<T>> state) : m_State(std::move(state)) {}

    bool IsRunning() const { return m_State && m_State->IsRunning(); }
    /// Succeeded, failed or cancelled.
    bool IsDone() const { return m_State && m_State->IsDone(); }
    bool Succeeded() const { return m_State && m_State->GetStatus() == detail::TaskState::Status::Succeeded; }

    /// Safe from inside the task, which then ends at its next wait.
    void Cancel() const {
        if (m_State) m_State->Cancel();
    }

    /// The result of a task that is done; throws what it failed with. A move-only result is handed out once.
    T Result() const {
        State()->ThrowUnlessSucceeded();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *m_State->result;
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*m_State->result);
        }
    }

    const std::shared_ptr<detail::ResultState<T>>& State() const {
        if (!m_State) throw std::logic_error("There is no task");
        return m_State;
    }

    struct Awaiter;
    Awaiter operator co_await() const { return {*this}; }

private:
    std::shared_ptr<detail::ResultState<T>> m_State;
};

template <class T>
struct Task<T>::Awaiter {
    Task task;

    bool await_ready() const { return false; }
    template <class Coroutine>
    bool await_suspend(std::coroutine_handle<Coroutine> awaiter) {
        return awaiter.promise().state->Await(task.State());
    }
    T await_resume() const { return task.Result(); }
};

using Routine = Task<>;

/// A task that somebody else keeps running, so the caller is free to ignore it.
template <class T = void>
class StartedTask : public Task<T> {
public:
    explicit StartedTask(Task<T> task) : Task<T>(std::move(task)) {}
};

/// A task that is ended from outside: the bridge from callbacks to co_await. Awaiters go on inside
/// the call that ends it. Only the first ending counts. Copies share the task.
template <class T = void>
class Promise {
public:
    StartedTask<T> GetTask() const { return StartedTask<T>(Task<T>(m_State)); }

    template <class... Value>
    void Resolve(Value&&... value) const {
        if (m_State->IsDone()) return;
        if constexpr (!std::is_void_v<T>) m_State->result.emplace(std::forward<Value>(value)...);
        m_State->Complete(nullptr);
    }

    void Reject(std::exception_ptr error) const {
        if (!error) throw std::invalid_argument("A promise cannot be rejected without an error");
        m_State->Complete(std::move(error));
    }

private:
    std::shared_ptr<detail::ResultState<T>> m_State = std::make_shared<detail::ResultState<T>>();
};

/// Owns running tasks and cancels them when it goes. For owners that are not components.
class TaskGroup {
public:
    TaskGroup() = default;
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;
    ~TaskGroup();

    /// Runs `task` at once, up to its first wait.
    template <class T>
    StartedTask<T> Start(Task<T> task) {
        Adopt(task.State());
        return StartedTask<T>(std::move(task));
    }

    void CancelAll();

private:
    void Adopt(std::shared_ptr<detail::TaskState> task);

    /// Weak, so that a task's result goes, or its failure is reported, as it ends. Until then it is kept
    /// by whatever it waits for.
    std::vector<std::weak_ptr<detail::TaskState>> m_Tasks;
};

}  // namespace quoffles
