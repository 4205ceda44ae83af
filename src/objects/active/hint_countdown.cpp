#include "objects/active/hint_countdown.h"

#include "engine/tasks/waits.h"
#include "objects/active/active_object.h"

namespace quoffles {

void HintCountdown::Start(ActiveObject& object) {
    Stop();
    if (object.GetNode().IsActive()) m_Task = object.StartRoutine(Run(Handle<ActiveObject>(object)));
}

void HintCountdown::Stop() {
    m_Task.Cancel();
    m_Task = {};
}

Routine HintCountdown::Run(Handle<ActiveObject> object) {
    // The routine belongs to the object, and stops with it.
    while (object) {
        co_await RealSeconds(kSeconds);
        if (object) object->SetDirty(DirtyFlags::HINT);
    }
}

}  // namespace quoffles
