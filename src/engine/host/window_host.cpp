#include "engine/host/window_host.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/graphics/renderer.h"
#include "engine/host/game_run.h"
#include "engine/host/window.h"
#include "engine/platform/desktop_device.h"
#include "engine/platform/files.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

/// Measures frames and keeps them to a cap.
class FramePacer {
public:
    /// The seconds since the last call.
    double BeginFrame() {
        const Clock::time_point previous = std::exchange(m_FrameStart, Clock::now());
        return std::chrono::duration<double>(m_FrameStart - previous).count();
    }

    void WaitForNextFrame(int frameCap) {
        const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(frameCap, 1);
        // Counted from the last due time, so that oversleeping does not add up; but a late frame is not
        // made up for by a burst.
        m_NextDue = std::max(m_NextDue + period, Clock::now());
        std::this_thread::sleep_until(m_NextDue);
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_FrameStart = Clock::now();
    Clock::time_point m_NextDue = m_FrameStart;
};

int PlayUntilQuit(GameRun& run, Window& window) {
    const Engine& engine = Engine::Current();
    FramePacer pacer;
    for (window.PumpEvents(); !engine.ExitCode(); window.PumpEvents()) {
        if (engine.IsPaused()) {
            window.WaitForEvents();
            pacer = FramePacer();
            continue;
        }
        run.RunFrame(pacer.BeginFrame());
        window.Present(Service<Renderer>().Frame());
        pacer.WaitForNextFrame(engine.FrameCap());
    }
    return *engine.ExitCode();
}

}  // namespace

int RunInWindow(const Game& game, LaunchOptions options) {
    if (options.dataDir.empty()) options.dataDir = DataFolder::DefaultPath();
    GameRun run(options);
    Provide<Device, DesktopDevice>(Service<Files>());
    Window window(game.title, options);
    Service<Screen>().Resize(window.Size());
    Service<Assets>().SetDecodingAhead(true);
    if (!options.mute) Provide<Audio>(OpenAudioDevice());

    run.Start(game);
    const int exitCode = PlayUntilQuit(run, window);
    // While the window is there, a second signal cannot cut the saving short.
    run.End();
    return exitCode;
}

}  // namespace quoffles
