/*
 * Checks when queued actions run, in what order and on which thread, and what a throwing one does
 * to the rest. The fixture gathers a letter from each noted action and a dot per frame in one
 * string, so a whole schedule is compared as text.
 */
#include "core/threading/update_executor.h"

#include <thread>

#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;

class UpdateExecutorTest : public EngineTest {
protected:
    std::function<void()> Note(char letter) {
        return [this, letter] { m_Trace += letter; };
    }

    /// What ran in that many frames, with a dot after each.
    std::string Trace(int frames) {
        for (; frames > 0; --frames) {
            RunFrames();
            m_Trace += '.';
        }
        return m_Trace;
    }

    UpdateExecutor& m_Executor = Root().Add<UpdateExecutor>();

private:
    std::string m_Trace;
};

TEST_F(UpdateExecutorTest, RunsEachActionAfterItsSkipInTheOrderQueued) {
    m_Executor.ExecuteInUpdate(Note('A'), 2);
    m_Executor.ExecuteInUpdate(Note('B'));
    m_Executor.ExecuteInUpdate([this] { m_Executor.ExecuteInUpdate(Note('C')); });
    m_Executor.ExecuteInUpdate(Note('D'), -1);
    m_Executor.ExecuteInUpdate(Note('E'), 1);
    // Frame 1 runs B, the nesting action and D, whose -1 counts as no skip. C was queued during
    // that frame, so it waits for frame 2 and follows E, which was queued before it.
    EXPECT_EQ(Trace(4), "BD.EC.A..");
}

TEST_F(UpdateExecutorTest, AFailureIsReportedAndNothingIsSkippedOrRepeated) {
    m_Executor.ExecuteInUpdate(Note('A'));
    m_Executor.ExecuteInUpdate([] { throw std::runtime_error("broken"); });
    m_Executor.ExecuteInUpdate(Note('B'));
    m_Executor.ExecuteInUpdate(Note('C'), 1);
    EXPECT_EQ(Trace(3), "AB.C..");
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("broken"));
}

TEST_F(UpdateExecutorTest, LosesNothingThatOtherThreadsQueueDuringItsUpdates) {
    constexpr int kEach = 2000;
    int ranOnMainThread = 0;
    const auto count = [&, main = std::this_thread::get_id()] {
        // Adds 1 only on the thread that built this lambda, so an action run elsewhere shows as a
        // missing count.
        ranOnMainThread += std::this_thread::get_id() == main;
    };
    const auto queueMany = [&] {
        for (int i = 0; i < kEach; ++i) m_Executor.ExecuteInUpdate(count, i % 2);
    };
    {
        const std::jthread first(queueMany), second(queueMany);
        RunFrames(500);
    }
    // Both threads have joined at the brace above; a last action with a skip of 1 needs two more
    // frames.
    RunFrames(2);
    EXPECT_EQ(ranOnMainThread, 2 * kEach);
}

}  // namespace
}  // namespace quoffles
