#include "engine/tasks/task_state.h"

#include "engine/base/log.h"
#include "engine/runtime/service.h"
#include "engine/tasks/scheduler.h"
#include "engine/tasks/task.h"

namespace quoffles::detail {
namespace {

bool IsQuietCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TaskTimedOut&) {
        return false;
    } catch (const TaskCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

TaskState::TaskState(std::coroutine_handle<> frame, bool hasResult)
    : m_Frame(frame), m_Status(frame ? Status::Unstarted : Status::Running), m_HasResult(hasResult) {}

TaskState::~TaskState() {
    if (m_Frame) m_Frame.destroy();
    if (m_Status == Status::Failed && !m_Observed) Log::Uncaught(m_Error);
}

void TaskState::Start() {
    if (m_Status != Status::Unstarted) return;
    const auto self = shared_from_this();
    m_Status = Status::Running;
    Resume();
    if (m_Subject && IsRunning()) Service<Scheduler>().WatchSubjectOf(self);
}

bool TaskState::Resume(bool (*ready)(void*), void* context) {
    if (IsOrphaned()) Cancel();
    if (!IsRunning()) return true;

    m_Executing = true;
    const bool over = !ready || ready(context);
    if (over && IsRunning()) {
        m_Child = nullptr;
        m_Frame.resume();
    }
    m_Executing = false;

    if (!IsDone()) return over;
    Settle();
    return true;
}

void TaskState::Cancel(std::exception_ptr reason) {
    if (IsDone()) return;
    const auto self = shared_from_this();
    m_Status = Status::Cancelled;
    m_Error = std::move(reason);
    // The child goes first, since it may refer to this coroutine's locals.
    if (m_Child) m_Child->Cancel();
    Settle();
}

bool TaskState::Await(const std::shared_ptr<TaskState>& other) {
    if (!IsRunning()) return true;

    if (other->m_Status == Status::Unstarted) {
        m_Child = other;
        other->m_Observed = true;
        other->Start();
        if (!IsRunning()) return true;
    }
    if (other->IsDone()) {
        m_Child = nullptr;
        // The child may have destroyed this task's object before it returned.
        if (IsOrphaned()) Cancel();
        return !IsRunning();
    }
    std::erase_if(other->m_Awaiters, [](const auto& awaiter) { return !awaiter->m_Frame; });
    other->m_Awaiters.push_back(shared_from_this());
    return true;
}

void TaskState::SetOutcome(std::exception_ptr error) {
    const bool cancelled = error && IsQuietCancellation(error);
    if (!IsRunning()) {
        // The task was stopped from inside and ran on to its end. Nobody is left to hear of a failure.
        if (error && !cancelled) Log::Uncaught(error);
        return;
    }
    m_Status = !error ? Status::Succeeded : cancelled ? Status::Cancelled : Status::Failed;
    m_Error = std::move(error);
}

void TaskState::Complete(std::exception_ptr error) {
    if (IsDone()) return;
    SetOutcome(std::move(error));
    Settle();
}

void TaskState::ThrowUnlessSucceeded() {
    if (m_Status == Status::Succeeded) return;
    if (!IsDone()) throw std::logic_error("The task is not done yet");
    m_Observed = true;
    if (m_Error) std::rethrow_exception(m_Error);
    throw TaskCancelled();
}

bool TaskState::IsOnStack() const {
    return m_Executing || (m_Child && m_Child->IsOnStack());
}

// Frees the coroutine of a task that is done and tells its awaiters. A coroutine that is on the stack
// is left alone; this is called again when it, or its child, suspends.
void TaskState::Settle() {
    if (IsOnStack()) return;
    const auto self = shared_from_this();

    m_Child = nullptr;
    if (m_Frame) {
        m_Executing = true;
        std::exchange(m_Frame, nullptr).destroy();
        m_Executing = false;
    }

    for (const auto& awaiter : std::exchange(m_Awaiters, {})) {
        if (awaiter->IsDone()) {
            awaiter->Settle();
        } else if (m_Status != Status::Cancelled) {
            m_Observed = true;
            awaiter->Resume();
        } else if (Scheduler* scheduler = FindService<Scheduler>()) {
            // Tasks are cancelled in the middle of tearing things down, which is no time for game code.
            scheduler->ResumeSoon(awaiter);
        }
    }

    if (m_Status == Status::Failed && !m_HasResult && !std::exchange(m_Observed, true)) {
        Log::Uncaught(m_Error);
    }
}

}  // namespace quoffles::detail
