/*
 * Raises signals whose handlers connect, disconnect, destroy or throw in the middle of the raise,
 * and reads the outcome from letters or counters.
 */
#include "engine/base/signal.h"

#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using SignalTest = EngineTest;

TEST_F(SignalTest, HandlersMayChangeTheSignalWhileItIsRaised) {
    Signal<int> signal;
    std::string calls;
    auto shortLived = std::make_unique<Object>();
    Connection third;

    signal.Connect(*this, [&](int depth) {
        calls += 'a';
        if (depth > 0) return;
        shortLived.reset();
        third.Disconnect();
        signal.Connect(*this, [&](int) { calls += 'e'; });
        signal.Raise(depth + 1);
    });
    signal.Connect(*shortLived, [&](int) { calls += 'b'; });
    third = signal.Connect(*this, [&](int) { calls += 'c'; });
    signal.Connect(*this, [&](int) { calls += 'd'; });

    signal.Raise(0);
    // The outer raise calls a, which removes b and c, adds e and raises again: a, d, e. The outer
    // one then ends with d and passes over e, which joined after it began.
    EXPECT_EQ(calls, "aaded");

    signal.Disconnect(*this);
    EXPECT_FALSE(signal.HasHandlers());
}

TEST_F(SignalTest, MayBeDestroyedByItsOwnHandler) {
    auto signal = std::make_unique<Signal<>>();
    std::string calls;
    // A string this long lies on the heap, so reading it after the reset shows that the running
    // handler's captures outlive the signal.
    signal->Connect(*this, [&, captured = std::string(100, 'x')] {
        signal.reset();
        calls += captured.back();
    });
    signal->Connect(*this, [&] { calls += 'y'; });

    signal->Raise();
    EXPECT_EQ(calls, "x");
}

TEST_F(SignalTest, OnlyAGuardedRaiseCarriesOnAfterAFailure) {
    Signal<> signal;
    int later = 0;
    signal.Connect(*this, [] { throw std::runtime_error("refused"); });
    signal.Connect(*this, [&] { ++later; });

    EXPECT_THROW(signal.Raise(), std::runtime_error);
    EXPECT_EQ(later, 0);

    signal.RaiseGuarded();
    EXPECT_EQ(later, 1);
    EXPECT_THAT(TakeLog(LogType::Exception), testing::ElementsAre("refused"));
}

}  // namespace
}  // namespace quoffles
