#include "tests/support/engine_test.h"

#include <cmath>

#include "engine/data/random.h"
#include "engine/scene/scenes.h"

namespace quoffles {

EngineTest::EngineTest() {
    Log::Stream().Connect(*this, [this](const LogEntry& entry) { m_Log.push_back(entry); });
    Launch();
}

EngineTest::~EngineTest() {
    m_Engine.reset();
    EXPECT_THAT(TakeLog(LogType::Exception), testing::IsEmpty()) << "uncaught exceptions";
}

void EngineTest::Launch() {
    constexpr std::uint64_t kSeed = 1;
    m_Engine.emplace();
    ProvideBorrowed<Files>(m_Files);
    ProvideBorrowed<ShippedFiles>(m_Shipped);
    ProvideBorrowed<Device>(m_Device);
    ProvideBorrowed<Http>(m_Http);
    Provide<Random>(kSeed, m_Launches++);
    m_Device.FollowFrames();
}

void EngineTest::Relaunch(const std::function<void()>& between) {
    m_Engine.reset();
    if (between) between();
    Launch();
}

Node& EngineTest::Root() {
    return Service<Scenes>().Kept();
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Engine::Current().evFinishBackgroundWork.Raise();
        Engine::Current().RunFrame(kStep);
    }
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / kStep)));
}

void EngineTest::RunToEnd(Routine routine) {
    constexpr int kPatience = 30 * 600;
    TaskGroup owner;
    owner.Start(routine);
    for (int frame = 0; frame < kPatience && !routine.IsDone(); ++frame) RunFrames();
    // Said aloud, or the cancellation that follows would pass for the task's own.
    if (!routine.IsDone()) ADD_FAILURE() << "The awaited task never ended";
}

std::vector<std::string> EngineTest::TakeLog(LogType type) {
    std::vector<std::string> messages;
    for (const LogEntry& entry : m_Log) {
        if (entry.type == type) messages.push_back(entry.message);
    }
    std::erase_if(m_Log, [type](const LogEntry& entry) { return entry.type == type; });
    return messages;
}

}  // namespace quoffles
