#pragma once

#include "engine/base/object.h"
#include "engine/tasks/task.h"

namespace quoffles {

class ActiveObject;

/// Redraws an object's hint once a second of real time, while a timer that the hint shows runs. It runs only
/// while the object's node is active: the owner starts it again when the node comes back.
class HintCountdown {
public:
    static constexpr double kSeconds = 1;

    /// Afresh, on `object`, unless its node is inactive.
    void Start(ActiveObject& object);
    void Stop();
    bool IsRunning() const { return m_Task.IsRunning(); }

private:
    static Routine Run(Handle<ActiveObject> object);

    Task<> m_Task;
};

}  // namespace quoffles
