/*
 * Awaits load operations from a routine: an immediate one lets the routine finish within Start,
 * and one still pending cancels whoever waits for it when it is destroyed.
 */
#include "engine/net/load_operation.h"

#include <memory>

#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using LoadOperationTest = EngineTest;

/// One that never ends, as that of a server which never answers.
class EndlessLoad final : public AsyncDataLoadOperation<int> {
public:
    bool KeepWaiting() override { return true; }
};

template <class Operation>
Routine WaitFor(Operation* operation) {
    co_await *operation;
}

TEST_F(LoadOperationTest, AnImmediateOneLetsARoutineGoStraightOn) {
    ImmediateLoadOperation<int> operation(5);
    EXPECT_TRUE(TaskGroup().Start(WaitFor(&operation)).Succeeded());
    EXPECT_EQ(operation.Data(), 5);
    EXPECT_FALSE(operation.IsError());
}

TEST_F(LoadOperationTest, DroppingOneCancelsThoseWhoWaitForIt) {
    auto load = std::make_shared<EndlessLoad>();
    TaskGroup view;
    // The routine gets a bare pointer and no share in the ownership, so resetting `load` destroys
    // the operation under it.
    const Routine waiting = view.Start(WaitFor(load.get()));
    RunFrames(2);
    load.reset();
    EXPECT_THROW(Await(waiting), TaskCancelled);
}

}  // namespace
}  // namespace quoffles
