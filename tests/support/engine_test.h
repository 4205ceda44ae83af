#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/platform/simulated_device.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "engine/tasks/task.h"
#include "tests/support/fake_http.h"
#include "tests/support/memory_files.h"
#include "tests/support/patched_shipped_files.h"

namespace quoffles {

/// A test with a running engine and no window. An uncaught exception fails it, unless the test
/// collects that with TakeLog. The fixture is an Object, so it can own connections.
///
/// The data folder lies in memory, the device is simulated, the network is scripted and the seed is fixed.
/// The engine ends after the members of a derived fixture, so destroy hooks must not reach for those.
class EngineTest : public testing::Test, public Object {
protected:
    static constexpr double kStep = 1.0 / 30;

    EngineTest();
    ~EngineTest() override;

    /// Ends the engine and starts a new one on the same files, device and network, as quitting and
    /// launching again does. `between` runs while there is none.
    void Relaunch(const std::function<void()>& between = {});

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

    MemoryFiles m_Files;
    PatchedShippedFiles m_Shipped;
    SimulatedDevice m_Device;
    FakeHttp m_Http;

private:
    void Launch();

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
    std::uint64_t m_Launches = 0;
    std::optional<Engine> m_Engine;
};

}  // namespace quoffles
