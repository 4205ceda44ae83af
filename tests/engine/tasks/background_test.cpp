/*
 * Checks that jobs given to InBackground run on another thread, hand their result or exception
 * back through Await, and are finished or dropped once their owner or the engine stops them. Short
 * sleeps keep jobs busy while the test thread moves on.
 */
#include "engine/tasks/background.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using BackgroundTest = EngineTest;

void Dawdle() {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

TEST_F(BackgroundTest, GivesResultsAndFailuresFromAnotherThread) {
    EXPECT_NE(Await(InBackground([] { return std::this_thread::get_id(); })), std::this_thread::get_id());
    EXPECT_EQ(*Await(InBackground([] { return std::make_unique<int>(3); })), 3);
    EXPECT_THROW(Await(InBackground([] { throw std::range_error("broken"); })), std::range_error);
}

TEST_F(BackgroundTest, EndsInTheNextFrameHoweverLongItTakes) {
    TaskGroup owner;
    std::vector<Routine> tasks;
    tasks.reserve(6);
    for (int i = 0; i < 6; ++i) tasks.push_back(owner.Start(InBackground(Dawdle)));
    // Even an empty job is not done when Start returns; completion shows once a frame has run.
    EXPECT_FALSE(owner.Start(InBackground([] {})).IsDone());
    RunFrames();
    for (const Routine& task : tasks) EXPECT_TRUE(task.Succeeded());
}

TEST_F(BackgroundTest, WorkNeverOutlivesItsTaskOrTheEngine) {
    std::atomic<int> begun = 0;
    std::atomic<int> ended = 0;
    TaskGroup owner;
    const auto startSome = [&] {
        // Waiting until the count passes this snapshot ensures that at least one new job has begun
        // before the stop.
        const int before = begun;
        for (int i = 0; i < 10; ++i) {
            owner.Start(InBackground([&] {
                ++begun;
                Dawdle();
                ++ended;
            }));
        }
        while (begun == before) std::this_thread::yield();
    };

    startSome();
    owner.CancelAll();
    // Jobs that never began are fine, but one that did must have ended when CancelAll returns.
    EXPECT_EQ(begun, ended);
    startSome();
    Relaunch();
    EXPECT_EQ(begun, ended);
}

}  // namespace
}  // namespace quoffles
