/*
 * Holds the one running engine and drives its frames in a fixed order. RunFrame advances the
 * clock, then alternates between the phase signals, to which outside systems connect, and the
 * passes of Lifecycle, Scheduler and Scenes over the game's own objects. Destruction comes last,
 * so what is doomed during a frame stays in memory until its end.
 */
#include "engine/runtime/engine.h"

#include <stdexcept>

#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/scheduler.h"

namespace quoffles {
namespace {

Engine* g_Current = nullptr;

}  // namespace

Engine::Engine() {
    if (g_Current) throw std::logic_error("An engine is running already");
    g_Current = this;

    // Made first so that they go last: any other service may use them while it ends.
    Time::SetScale(1);
    Provide<Scheduler>();
    Provide<Lifecycle>();
    Provide<Scenes>();
}

// Scenes go while every service still stands, then tasks are cancelled, and what both left behind
// is freed. g_Current is cleared last because AdoptService needs an engine, even for a service
// first made during this teardown.
Engine::~Engine() {
    Service<Scenes>().DestroyAll();
    Service<Scheduler>().CancelAll();
    Service<Lifecycle>().FreeDestroyed();
    detail::ReleaseServices();
    g_Current = nullptr;
}

Engine& Engine::Current() {
    if (!g_Current) throw std::logic_error("No engine is running");
    return *g_Current;
}

void Engine::RunFrame(double seconds) {
    if (m_Paused) return;
    Scheduler& scheduler = Service<Scheduler>();
    Lifecycle& lifecycle = Service<Lifecycle>();

    // Comes before the first phase, so that the whole frame reads the same time.
    Time::Advance(seconds);
    On(Phase::Input).RaiseGuarded();
    On(Phase::DueWork).RaiseGuarded();
    Service<Scenes>().RunRequests();

    lifecycle.RunStarts();
    lifecycle.RunUpdates();
    scheduler.RunWaits();
    On(Phase::Animation).RaiseGuarded();
    On(Phase::Refresh).RaiseGuarded();
    // What the game has made during this frame must not be drawn before it has started.
    lifecycle.RunStarts();
    lifecycle.RunLateUpdates();
    // LateUpdate may enable components too, and these must start before Layout and Draw.
    lifecycle.RunStarts();

    On(Phase::Layout).RaiseGuarded();
    On(Phase::Draw).RaiseGuarded();

    scheduler.RunEndOfFrameWaits();
    lifecycle.RunDueDestructions();
    lifecycle.FreeDestroyed();
}

void Engine::SetPaused(bool paused) {
    // A repeated call with the same value ends here and raises nothing.
    if (std::exchange(m_Paused, paused) == paused) return;
    evPauseChanged.RaiseGuarded(paused);
    Service<Scenes>().BroadcastPause(paused);
    if (paused) evHalting.RaiseGuarded();
}

void Engine::ReportLowMemory() {
    evLowMemory.RaiseGuarded();
    Service<Scenes>().BroadcastLowMemory();
}

void Engine::Quit(int exitCode) {
    if (!m_ExitCode) m_ExitCode = exitCode;
}

}  // namespace quoffles
