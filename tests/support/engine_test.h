#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/runtime/engine.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "engine/tasks/task.h"

namespace quoffles {

/// A test with a running engine and no window. An uncaught exception fails it, unless the test
/// collects that with TakeLog. The fixture is an Object, so it can own connections.
class EngineTest : public testing::Test, public Object {
protected:
    static constexpr double kStep = 1.0 / 30;

    EngineTest();
    ~EngineTest() override;

    /// Where a test builds its nodes.
    static Node& Root();

    /// Work beside the main thread is finished before each frame, so runs repeat.
    static void RunFrames(int count = 1);
    static void RunSeconds(double seconds);

    /// Starts `task`, runs frames until it is done, and gives its result or throws its failure.
    template <class T>
    static T Await(Task<T> task) {
        RunToEnd(Watch(task));
        return task.Result();
    }

    /// The messages of that type since the last call.
    std::vector<std::string> TakeLog(LogType type);

private:
    template <class T>
    static Routine Watch(Task<T> task) {
        // Counts as an awaiter, but leaves the outcome (which may be move-only) in the task.
        struct Done : Task<T>::Awaiter {
            void await_resume() const {}
        };
        co_await Done{{task}};
    }
    static void RunToEnd(Routine routine);

    std::vector<LogEntry> m_Log;
    std::optional<Engine> m_Engine;
};

}  // namespace quoffles
