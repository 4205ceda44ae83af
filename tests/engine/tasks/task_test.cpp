/*
 * Pins down how coroutine tasks behave against the frame clock: when waits end, how outcomes reach
 * awaiters, and what stops a routine when its component or node goes away. Small coroutines are
 * started through a TaskGroup, a Worker or Await, and mostly leave their outcome in a trace that
 * is compared after a set number of frames. The expected numbers rest on 30 frames to a second.
 */
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// Notes when the coroutine that holds it is unwound.
struct Unwound {
    Trace* trace;
    std::string name;
    ~Unwound() { trace->push_back("~" + name); }
};

Task<int> Answer(int frames) {
    co_await Frames(frames);
    co_return 42;
}

template <class T = void>
Task<T> Fail(int frames) {
    co_await Frames(frames);
    throw std::runtime_error("broken");
}

// Taking the task by value keeps a handle in this coroutine's own frame. Cancellation arrives as
// an exception too, so it is traced by its message like a failure.
Routine Note(Task<int> task, Trace* trace) {
    try {
        trace->push_back(std::to_string(co_await task));
    } catch (const std::exception& error) {
        trace->push_back(error.what());
    }
}

class Worker : public Component {
public:
    Routine Outer(Trace* trace, std::function<void()> midway, int frames) {
        const Unwound unwound{trace, "outer"};
        co_await Inner(trace, midway, frames);
        trace->push_back("outer went on");
    }

    Routine Inner(Trace* trace, std::function<void()> midway, int frames) {
        const Unwound unwound{trace, "inner"};
        co_await Frames(frames);
        // The callback may destroy the worker, so what follows uses the parameters held in the
        // coroutine frame and no members.
        midway();
        trace->push_back("midway");
        // The condition already holds, yet this wait must still notice a stop made in midway and
        // unwind instead of going on.
        co_await Until([] { return true; });
        trace->push_back("inner went on");
    }

    Task<int> Read() {
        co_await Frames(5);
        // Reads the object after five frames, so resuming once the worker is gone would touch
        // freed memory.
        co_return *m_Value;
    }

private:
    std::unique_ptr<int> m_Value = std::make_unique<int>(1);
};

class TaskTest : public EngineTest {
protected:
    Worker& MakeWorker() { return Root().AddChild("worker").Add<Worker>(); }

    Trace m_Trace;
    TaskGroup m_Tasks;
};

TEST_F(TaskTest, WaitsEndInTheExpectedFrame) {
    std::vector<std::int64_t> frames;
    // At half speed, 0.5 scaled seconds last a real second: 30 frames, from 2 to 32. RealSeconds
    // ignores the scale and takes 15, up to 47, and Seconds(0) still costs one frame, up to 48.
    Time::SetScale(0.5f);
    Await([](std::vector<std::int64_t>* ends) -> Routine {
        ends->push_back(Time::FrameCount());
        co_await Frames(2);
        ends->push_back(Time::FrameCount());
        co_await EndOfFrame();
        ends->push_back(Time::FrameCount());
        co_await Seconds(0.5);
        ends->push_back(Time::FrameCount());
        co_await RealSeconds(0.5);
        ends->push_back(Time::FrameCount());
        co_await Seconds(0);
        ends->push_back(Time::FrameCount());
        co_await Until([] { return Time::FrameCount() >= 60; });
        ends->push_back(Time::FrameCount());
    }(&frames));
    EXPECT_THAT(frames, ElementsAre(0, 2, 2, 32, 47, 48, 60));
}

TEST_F(TaskTest, ADelayedCallComesOnTimeUnlessItIsStopped) {
    int calls = 0;
    TaskGroup owner;
    owner.Start(CallAfter(1, [&] { ++calls; }));
    owner.Start(CallAfter(1, [&] { ++calls; })).Cancel();
    // An empty callback must do no harm when its time comes.
    owner.Start(CallAfter(1, nullptr));
    RunFrames(29);
    EXPECT_EQ(calls, 0);
    RunFrames();
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskTest, EveryAwaiterGetsTheOutcome) {
    const Task<int> answer = m_Tasks.Start(Answer(1));
    const Task<int> failure = m_Tasks.Start(Fail<int>(2));
    const Task<int> cancelled = m_Tasks.Start(Answer(100));
    // The copies in this list share one outcome each, so two notes on the same task both receive
    // it.
    for (const auto& task : {answer, answer, failure, failure, cancelled})
        m_Tasks.Start(Note(task, &m_Trace));

    RunFrames(2);
    cancelled.Cancel();
    RunFrames();
    // No frame runs after this, so awaiting a finished task has to deliver its result within
    // Start.
    m_Tasks.Start(Note(answer, &m_Trace));
    EXPECT_THAT(m_Trace, ElementsAre("42", "42", "broken", "broken", "The operation was cancelled", "42"));
}

TEST_F(TaskTest, APromiseEndsOnceAndAtOnce) {
    const Promise<int> promise;
    m_Tasks.Start(Note(promise.GetTask(), &m_Trace));
    // The refused call must leave the promise pending, since the Resolve after it still takes
    // effect.
    EXPECT_THROW(promise.Reject(nullptr), std::invalid_argument);
    promise.Resolve(1);
    promise.Resolve(2);
    // No frame has run: the awaiting note continued inside the first Resolve, and the second was
    // ignored.
    EXPECT_THAT(m_Trace, ElementsAre("1"));
    EXPECT_EQ(promise.GetTask().Result(), 1);
}

TEST_F(TaskTest, ATimeOutStopsTheWork) {
    // The limit of one second is 30 frames, so 29 pass and 31 do not.
    EXPECT_EQ(Await(WithTimeout(Answer(29), 1)), 42);

    const Task<int> slow = Answer(31);
    EXPECT_THROW(Await(WithTimeout(slow, 1)), TaskTimedOut);
    // Five more frames would have let the slow task finish had it merely been abandoned, so its
    // lack of success shows that it was stopped.
    RunFrames(5);
    EXPECT_FALSE(slow.Succeeded());
}

TEST_F(TaskTest, AFailureThatNobodyAwaitsIsReportedOnce) {
    // Holding the handle does not count as awaiting, so the failure is still logged.
    const Routine kept = m_Tasks.Start(Fail(1));
    RunFrames();
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("broken"));

    m_Tasks.Start(Fail<int>(1));
    RunFrames();
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("broken"));

    // The closure dies with this statement while the routine runs on, so it must capture nothing.
    m_Tasks.Start([]() -> Routine {
        co_await Until([] { return Time::FrameCount() > 3 ? throw std::runtime_error("asked") : false; });
    }());
    RunFrames(3);
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("asked"));
}

TEST_F(TaskTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    const std::vector<std::function<void(Worker&)>> ways = {
        [](Worker& worker) { worker.StopAllRoutines(); },
        [](Worker& worker) { worker.DestroyNow(); },
        [](Worker& worker) { worker.GetNode().SetActive(false); },
        [](Worker& worker) { worker.GetNode().DestroyNow(); },
    };
    for (const auto& stop : ways) {
        for (const int framesBefore : {0, 1}) {
            Trace trace;
            Worker& worker = MakeWorker();
            worker.StartRoutine(worker.Outer(&trace, [&] { stop(worker); }, framesBefore));
            RunFrames(3);
            // The inner frame unwinds before the outer one, and neither reaches its "went on"
            // line. The worker may be gone by now, so only the trace is examined.
            EXPECT_THAT(trace, ElementsAre("midway", "~inner", "~outer"));
        }
    }
}

TEST_F(TaskTest, RoutinesNeedAnActiveNodeAndTasksDoNot) {
    Worker& worker = MakeWorker();
    const Routine whileDisabled = worker.StartRoutine(Note(Answer(1), &m_Trace));
    worker.SetEnabled(false);
    RunFrames();
    EXPECT_TRUE(whileDisabled.Succeeded());

    const Routine routine = worker.StartRoutine(Note(Answer(1), &m_Trace));
    const Task<int> task = worker.StartTask(Answer(1));
    worker.GetNode().SetActive(false);
    // Started on an inactive node, this routine must leave no note; the single "42" comes from the
    // one that ran while the component was disabled.
    worker.StartRoutine(Note(Answer(0), &m_Trace));
    RunFrames();
    EXPECT_THAT(m_Trace, ElementsAre("42"));
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(task.Succeeded());
}

TEST_F(TaskTest, AMemberCoroutineNeverOutlivesItsObject) {
    Worker& worker = MakeWorker();
    // The group starts this task, not the worker, yet destroying the worker's node must still
    // cancel it.
    m_Tasks.Start(Note(worker.Read(), &m_Trace));
    worker.GetNode().Destroy();
    RunFrames(10);
    EXPECT_THAT(m_Trace, ElementsAre("The operation was cancelled"));
}

TEST_F(TaskTest, AMemberCoroutineIsUnwoundBeforeItsObjectIsFreed) {
    struct Pooled : Component {
        Trace* trace = nullptr;
        ~Pooled() override { trace->push_back("freed"); }
        Routine Run() {
            const Unwound unwound{trace, "routine"};
            co_await Frames(10);
        }
    };
    struct Pool : Component {
        Handle<Pooled> pooled;
        // Destroys the other component from within a destructor, so unwinding has to work during
        // nested destruction as well.
        ~Pool() override { pooled->DestroyNow(); }
    };
    Pool& pool = Root().Add<Pool>();
    pool.pooled = Root().Add<Pooled>();
    pool.pooled->trace = &m_Trace;
    m_Tasks.Start(pool.pooled->Run());

    pool.Destroy();
    RunFrames();
    EXPECT_THAT(m_Trace, ElementsAre("~routine", "freed"));
}

}  // namespace
}  // namespace quoffles
