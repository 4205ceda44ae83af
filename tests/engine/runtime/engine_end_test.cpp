/*
 * Ends an engine while things are still pending and checks the order in which they are freed. A
 * Parting writes its words through the Journal service as it is destroyed, so an entry also proves
 * that the journal was still there. The traces live outside the engine, to be read after its end.
 */
#include <gmock/gmock.h>

#include "engine/runtime/engine.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/waits.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// A service that must be provided, so asking for it after its end throws.
struct Journal {
    explicit Journal(Trace* target) : trace(target) {}
    Trace* trace;
};

/// Writes to the journal as it is freed.
struct Parting {
    std::string words;
    ~Parting() { Service<Journal>().trace->push_back(words); }
};

struct Resident : Component {
    Parting parting{"component"};
};

Routine WaitLong() {
    const Parting parting{"routine"};
    co_await Seconds(1000);
}

TEST(EngineEnd, WhateverIsPendingGoesBeforeTheServicesEvenWhilePaused) {
    Trace trace;
    TaskGroup outsider;
    {
        Engine engine;
        Provide<Journal>(&trace);
        Provide<Parting>("service");
        Service<Scenes>().Kept().AddChild("kept").Add<Resident>();
        // This group outlives the engine, so it is the engine's end that must cancel the routine.
        outsider.Start(WaitLong());
        engine.SetPaused(true);
    }
    EXPECT_THAT(trace, ElementsAre("routine", "component", "service"));
}

TEST(EngineEnd, ADisplacedServiceServesThoseThatWereMadeBeforeItsSuccessor) {
    Trace first;
    Trace second;
    {
        const Engine engine;
        Provide<Journal>(&first);
        Provide<Parting>("service");
        Provide<Journal>(&second);
    }
    // Services end in reverse order. The second journal goes first, so the Parting finds the one
    // that was there when it was made.
    EXPECT_THAT(first, ElementsAre("service"));
    EXPECT_EQ(FindService<Journal>(), nullptr);
}

}  // namespace
}  // namespace quoffles
