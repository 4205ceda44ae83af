#pragma once

#include <cstdint>
#include <functional>

#include "engine/tasks/task.h"

namespace quoffles {

/// The base of everything that a task can wait for by being asked once a frame, after the updates.
/// A wait must last as long as the task waits for it, so it is a temporary or a local of the coroutine.
class Wait {
public:
    virtual ~Wait() = default;

    bool await_ready() const { return false; }
    template <class Coroutine>
    bool await_suspend(std::coroutine_handle<Coroutine> task) {
        return Suspend(*task.promise().state);
    }
    void await_resume() const {
        if (m_Error) std::rethrow_exception(m_Error);
    }

protected:
    /// Called as the wait begins. True lets the task go straight on.
    virtual bool Begin() { return false; }
    virtual bool IsOver() = 0;
    virtual bool IsAskedAtEndOfFrame() const { return false; }

private:
    friend class Scheduler;

    bool Suspend(detail::TaskState& task);
    /// IsOver, with an exception kept for the task.
    bool Ask();

    std::exception_ptr m_Error;
};

/// `co_await Frames(1)` goes on in the next frame.
class Frames final : public Wait {
public:
    explicit Frames(int count) : m_Count(count) {}

private:
    bool Begin() override;
    bool IsOver() override;

    int m_Count;
    std::int64_t m_Due = 0;
};

/// Goes on after this frame has been drawn.
class EndOfFrame final : public Wait {
    bool IsOver() override { return true; }
    bool IsAskedAtEndOfFrame() const override { return true; }
};

/// Waits for game time to pass, and at least until the next frame.
class Seconds : public Wait {
public:
    explicit Seconds(double seconds);

protected:
    Seconds(double seconds, double (*clock)()) : m_Seconds(seconds), m_Clock(clock) {}

private:
    bool Begin() override;
    bool IsOver() override;

    double m_Seconds;
    double (*m_Clock)();
    double m_Due = 0;
    std::int64_t m_FirstFrame = 0;
};

/// Like Seconds, whatever the time scale.
class RealSeconds final : public Seconds {
public:
    explicit RealSeconds(double seconds);
};

/// Waits until `condition` holds, not at all if it does already. What it throws reaches the task.
class Until final : public Wait {
public:
    explicit Until(std::function<bool()> condition) : m_Condition(std::move(condition)) {}

private:
    bool Begin() override { return m_Condition(); }
    bool IsOver() override { return m_Condition(); }

    std::function<bool()> m_Condition;
};

/// Calls `action`, if there is one, after `seconds` of game time: `StartRoutine(CallAfter(5, ...))`.
Routine CallAfter(double seconds, std::function<void()> action);

namespace detail {
Routine TimeOut(std::shared_ptr<TaskState> task, double seconds);
}

/// Awaits `task`, but cancels it and throws TaskTimedOut after `seconds` of real frame time.
template <class T>
Task<T> WithTimeout(Task<T> task, double seconds) {
    TaskGroup watchdog;
    watchdog.Start(detail::TimeOut(task.State(), seconds));
    co_return co_await task;
}

}  // namespace quoffles
