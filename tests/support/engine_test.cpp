#include "tests/support/engine_test.h"

#include <cmath>

#include "engine/scene/scenes.h"

namespace quoffles {

EngineTest::EngineTest() : m_Engine(std::in_place) {
    Log::Stream().Connect(*this, [this](const LogEntry& entry) { m_Log.push_back(entry); });
}

EngineTest::~EngineTest() {
    m_Engine.reset();
    EXPECT_THAT(TakeLog(LogType::Exception), testing::IsEmpty()) << "uncaught exceptions";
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
