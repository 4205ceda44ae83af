/*
 * Runs a PresentationQueue's routine on a component in the test scene and records which steps have
 * run. A step that has run holds the queue until Dequeue is called, so the tests alternate engine
 * time with releases and look at what ran in between.
 */
#include "quests/manager/presentation_queue.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

/// Runs a queue's routine for as long as it lives.
class QueueRunner final : public Component {
public:
    explicit QueueRunner(PresentationQueue& queue) : m_Queue(queue) {}

private:
    void Start() override { StartRoutine(m_Queue.Run()); }
    PresentationQueue& m_Queue;
};

class PresentationQueueTest : public EngineTest {
protected:
    PresentationQueueTest() { Root().AddChild("Queue").Add<QueueRunner>(queue); }
    PresentationQueue queue;
    std::vector<std::string> ran;
};

TEST_F(PresentationQueueTest, StepsRunOneAtATimeEachDelayCountingFromTheRelease) {
    queue.Enqueue([this] { ran.push_back("first"); }, 1);
    queue.Enqueue([this] { ran.push_back("second"); }, 0.5f);
    RunSeconds(3);
    // The first keeps the head until it is released.
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    EXPECT_TRUE(queue.IsLocked());
    queue.Dequeue();
    // The half second counts from the Dequeue above, not from the Enqueue three seconds earlier:
    // at 0.4 s the second step is still waiting, at 0.6 s it has run.
    RunSeconds(0.4);
    EXPECT_EQ(ran.size(), 1u);
    RunSeconds(0.2);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    queue.Dequeue();
    queue.Dequeue();  // Nothing runs: nothing happens.
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_FALSE(queue.IsLocked());
}

TEST_F(PresentationQueueTest, AStepThatFailsReleasesTheQueue) {
    queue.Enqueue([] { throw std::runtime_error("no picture"); }, 0);
    queue.Enqueue(
        [this] {
            ran.push_back("next");
            // The failing step was released by the queue; one that succeeds has to release itself.
            queue.Dequeue();
        },
        0);
    RunFrames(5);
    EXPECT_EQ(ran, std::vector<std::string>{"next"});
    EXPECT_EQ(TakeLog(LogType::Error).size(), 1u);
}

}  // namespace
}  // namespace quoffles
