/*
 * Puts a task to sleep on a wait and decides when it may go on. Suspend begins the wait and parks
 * the task with the Scheduler only if the wait is not over already.
 */
#include "engine/tasks/waits.h"

#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/tasks/scheduler.h"

namespace quoffles {

bool Wait::Suspend(detail::TaskState& task) {
    // Begin may run game code that cancels the task, hence the second check. A cancelled task
    // suspends without being parked.
    if (task.IsRunning() && Begin() && task.IsRunning()) return false;
    if (task.IsRunning()) Service<Scheduler>().Park(task.shared_from_this(), *this);
    return true;
}

bool Wait::Ask() {
    try {
        return IsOver();
    } catch (...) {
        m_Error = std::current_exception();
        return true;
    }
}

bool Frames::Begin() {
    m_Due = Time::FrameCount() + m_Count;
    return IsOver();
}

bool Frames::IsOver() {
    return Time::FrameCount() >= m_Due;
}

Seconds::Seconds(double seconds) : Seconds(seconds, Time::Now) {}

bool Seconds::Begin() {
    m_Due = m_Clock() + m_Seconds;
    m_FirstFrame = Time::FrameCount();
    return false;
}

bool Seconds::IsOver() {
    // Seconds(0) is due at once, yet the frame check holds it until the next frame.
    return Time::HasReached(m_Clock(), m_Due) && Time::FrameCount() > m_FirstFrame;
}

RealSeconds::RealSeconds(double seconds) : Seconds(seconds, Time::RealNow) {}

Routine CallAfter(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    if (action) action();
}

Routine detail::TimeOut(std::shared_ptr<TaskState> task, double seconds) {
    co_await RealSeconds(seconds);
    task->Cancel(std::make_exception_ptr(TaskTimedOut()));
}

}  // namespace quoffles
