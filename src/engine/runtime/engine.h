#pragma once

#include <array>
#include <optional>

#include "engine/base/signal.h"

namespace quoffles {

/// The points of a frame at which systems outside the scene graph take their turn. A frame runs:
/// Input, DueWork, scene loads, Start, Update, routines, Animation, Refresh,
/// LateUpdate, Layout, Draw, end-of-frame waits, destruction.
enum class Phase { Input, DueWork, Animation, Refresh, Layout, Draw };

/// One run of the application: the frame loop and the lifetime of every Service. There is at most one
/// at a time, and it leaves nothing behind, so a test can launch the game again in the same process.
/// Whoever hosts it (the window, the test driver) calls RunFrame.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Destroys every scene, then the services, last made first.
    ~Engine();

    /// Throws when no engine runs.
    static Engine& Current();

    /// Runs one frame that lasted `seconds`. Does nothing while paused.
    void RunFrame(double seconds);

    Signal<>& On(Phase phase) { return m_Phases[static_cast<std::size_t>(phase)]; }

    /// A change reaches evPauseChanged and then Component::OnPause. A pause ends with evHalting.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_Paused; }

    /// Reaches evLowMemory and then Component::OnLowMemory.
    void ReportLowMemory();

    /// Asks the host to end the application after this frame. The first request holds.
    void Quit(int exitCode = 0);
    std::optional<int> ExitCode() const { return m_ExitCode; }

    /// The most frames a second that the host should run: 30 or 60.
    void SetFrameCap(int framesPerSecond) { m_FrameCap = framesPerSecond; }
    int FrameCap() const { return m_FrameCap; }

    Signal<bool> evPauseChanged;
    /// Everything has heard of the pause, and the application may never run again: the time to write out
    /// what the others have just handed in.
    Signal<> evHalting;
    Signal<> evLowMemory;
    /// Raised between frames by a host that wants runs to repeat exactly. Whatever works beside the
    /// main thread (HTTP, workers) blocks in its handler until that work is done.
    Signal<> evFinishBackgroundWork;

private:
    std::array<Signal<>, static_cast<std::size_t>(Phase::Draw) + 1> m_Phases;
    std::optional<int> m_ExitCode;
    int m_FrameCap = 60;
    bool m_Paused = false;
};

}  // namespace quoffles
