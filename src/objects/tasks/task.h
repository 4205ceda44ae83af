#pragma once

#include <string>

#include "core/values/progress.h"
#include "engine/base/signal.h"

namespace quoffles {

class HandTool;

/// Work that runs in steps. A task is shared: the object it works on holds it, and whoever executes it
/// may keep it alive while a step runs.
class ITask : public Object {
public:
    /// Raised once, when the last step has run.
    Signal<ITask&> evTaskDidComplete;

    /// Executed steps of all.
    virtual Progress GetProgress() const = 0;
    virtual bool Complete() const = 0;
    /// Runs one step. False when none ran: none was due, or its effect failed.
    virtual bool Execute() = 0;
};

/// A task that the hedgehog works on: a tap schedules its steps and he executes them.
class IActiveObjectTask : public ITask {
public:
    /// What it works with; the null tool until one has been chosen.
    virtual const HandTool& Tool() const = 0;
    /// The hedgehog's work animation for it.
    virtual std::string Animation() const = 0;
    /// A scheduled step waits to be executed.
    virtual bool Active() const = 0;
    /// The hedgehog jumps straight to the object instead of walking there.
    virtual bool WrapToAssignedObject() const = 0;
    /// Schedules the next step (or more), reserving what they cost, and queues the object with the
    /// hedgehog. False, with nothing reserved, when no step could be scheduled.
    virtual bool Schedule() = 0;
    /// Steps scheduled so far, the executed ones included.
    virtual int Scheduled() const = 0;
    /// Gives back what the unexecuted steps reserved and unschedules them. False when it cannot.
    virtual bool TryCancel() = 0;
};

/// A task that binds itself to an object of type T.
template <class T>
class IAssignableTask {
public:
    virtual void Assign(T& target) = 0;
    virtual void Unassign() = 0;

protected:
    ~IAssignableTask() = default;
};

}  // namespace quoffles
