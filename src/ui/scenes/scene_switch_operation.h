#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/tasks/task.h"

namespace quoffles {

/// Loads the scenes of one switch. They wake one after another but all in the same frame, so none of
/// them starts before the switch is complete.
class SceneSwitchOperation {
public:
    /// With `debug` each load is timed by a pair of analytics events.
    SceneSwitchOperation(std::string target, bool debug) : m_Scenes{std::move(target)}, m_Debug(debug) {}

    /// The scene added last is loaded first, and the target last.
    void AddDependency(std::string scene);
    /// The operation must outlive the routine.
    Routine Execute();

    bool IsDone() const { return m_IsDone; }

    Signal<> evSwithOperationComplete;

private:
    std::vector<std::string> m_Scenes;
    bool m_Debug;
    bool m_IsDone = false;
};

}  // namespace quoffles
