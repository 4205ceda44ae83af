#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/base/object.h"
#include "engine/host/game.h"
#include "tests/driver/visible_widgets.h"
#include "tests/support/temp_folder.h"

namespace quoffles {

class GameRun;
class SimulatedDevice;

/// The driver was asked for something that a player could not do.
class DriveError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The game time of one frame, unless the options give another.
inline constexpr double kDriveStep = 1.0 / 30;

struct DriveOptions {
    /// Without a data folder the game gets a new one that goes with the driver, never the player's own.
    LaunchOptions launch;
    std::uint64_t seed = 0;
    /// Called at each launch just before the game starts, to set up the device or replace a service.
    std::function<void()> prepare;
    /// The game time of each frame. A longer one plays the same in fewer frames, with coarser motion.
    double step = kDriveStep;
};

/// Plays a game without a display, at a fixed step and as fast as it can. Whatever it does goes in through
/// Input, as a player's mouse would, and runs the frames that it takes. Points are screen pixels, y up.
class Driver : public Object {
public:
    static constexpr double kStep = kDriveStep;

    /// Launches the game and runs its first frame. Throws when the launch fails.
    Driver(Game game, DriveOptions options);
    ~Driver() override;

    // ---- Time

    void RunFrames(int count = 1);
    /// The game time of one frame.
    double Step() const { return m_Options.step; }
    /// While the game is paused, only the device's clocks move. Once it has quit, nothing does.
    void Wait(double seconds);
    /// Throws when `condition` has not come true after `limit` seconds of the game's time.
    void WaitUntil(const std::function<bool()>& condition, double limit = 60);
    /// The device's clocks leap, with no frame between.
    void Skip(double seconds);
    /// Normally HTTP exchanges and workers finish before each frame, so runs repeat and no time-out fires
    /// by speed alone. Switch that off to meet a slow or silent server.
    void SetWaitsForBackgroundWork(bool waits) { m_WaitsForBackgroundWork = waits; }

    // ---- The player's hands

    /// Taps the visible widget with that node name or text. Throws when there is none, or it is covered.
    void Tap(std::string_view nameOrText);
    void TapAt(Vec2 point);
    /// An even movement, let go at full speed.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
    /// Turns the wheel where the pointer last was: at first, in the middle of the screen.
    void Wheel(float notches);
    /// Two fingers on either side of `center` move until they are `factor` times as far apart.
    void Pinch(Vec2 center, float factor);
    void Type(std::string text);
    void Back();
    // The parts of a tap or a drag, for holding still or looking in between.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();

    // ---- The device

    void Pause();
    void Resume();
    /// As in the window, a paused game learns of it when it resumes.
    void Resize(Vec2i size);
    SimulatedDevice& GetDevice() const;

    // ---- Looking

    std::vector<VisibleWidget> Widgets() const;
    /// The last painted of the visible widgets with that node name or text. Throws when there is none.
    VisibleWidget Find(std::string_view nameOrText) const;
    bool Sees(std::string_view nameOrText) const;
    /// The screen as it is now. No frame runs for it.
    Bitmap Screenshot() const;
    void SaveScreenshot(const std::string& pngFile) const;
    /// The messages of the exceptions that nobody caught since the last call.
    std::vector<std::string> TakeUncaught() { return std::exchange(m_Uncaught, {}); }

    // ---- Ending

    /// False once the game has quit by itself or was closed.
    bool IsRunning() const { return m_Run != nullptr; }
    /// What the game quit with; 0 when it was closed.
    int ExitCode() const { return m_ExitCode; }
    /// As closing the window does.
    void Close();
    /// Closes the game if need be and launches it again on the same data folder, `secondsLater` by the
    /// device's clocks.
    void Relaunch(double secondsLater = 0);

private:
    void Launch(double secondsLater);
    void RequireRunning() const;
    void RequireAwake() const;
    void RequireOnScreen(Vec2 point) const;
    void RunFrame();

    Game m_Game;
    DriveOptions m_Options;
    std::optional<TempFolder> m_ThrowawayFolder;
    std::unique_ptr<GameRun> m_Run;
    Handle<SimulatedDevice> m_Device;
    std::vector<std::string> m_Uncaught;
    int m_ExitCode = 0;
    bool m_WaitsForBackgroundWork = true;
};

}  // namespace quoffles
