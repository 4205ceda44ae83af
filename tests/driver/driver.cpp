/*
 * Plays a game by feeding its services input and stepping its frames by hand. A player's action
 * first requires a game that runs and is not paused, then feeds Input and runs a frame. Any frame
 * may end the game, in which case RunFrame closes it, so actions of several steps check again
 * before each one. Launch sets up the run and its services in a fixed order, and Close keeps the
 * exit code before it drops the run.
 */
#include "tests/driver/driver.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <fmt/core.h>

#include "engine/data/random.h"
#include "engine/graphics/rasterizer.h"
#include "engine/graphics/renderer.h"
#include "engine/host/game_run.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/platform/simulated_device.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

int FramesIn(double seconds, double step) {
    constexpr double kLongest = 1e7;
    // The condition is negated so that NaN, which fails both comparisons, is refused as well.
    if (!(seconds >= 0 && seconds <= kLongest))
        throw DriveError(fmt::format("Cannot wait for {} s", seconds));
    // Rounds up to whole frames. The small subtraction absorbs floating-point error: 0.3 s at 1/30
    // s stays 9 frames even if the quotient comes out a hair above 9.
    return static_cast<int>(std::ceil(seconds / step - 1e-6));
}

DriveError NotVisible(std::string_view nameOrText) {
    return DriveError(fmt::format("No visible widget has the name or text \"{}\"", nameOrText));
}

}  // namespace

Driver::Driver(Game game, DriveOptions options) : m_Game(std::move(game)), m_Options(std::move(options)) {
    // Connected before the first launch, so that exceptions logged during it are collected too.
    Log::Stream().Connect(*this, [this](const LogEntry& entry) {
        if (entry.type == LogType::Exception) m_Uncaught.push_back(entry.message);
    });
    // The path is kept in the options, so later launches find the same data.
    if (m_Options.launch.dataDir.empty()) m_Options.launch.dataDir = m_ThrowawayFolder.emplace().Path();
    Launch(0);
}

Driver::~Driver() {
    // Ends the run while m_Uncaught still exists. Left to the members' own destruction, the list
    // would go first, and the log listener could still write to it during shutdown.
    Close();
}

void Driver::RunFrames(int count) {
    if (IsRunning() && Engine::Current().IsPaused()) return Skip(count * Step());
    for (int frame = 0; frame < count && IsRunning(); ++frame) RunFrame();
}

void Driver::Wait(double seconds) {
    RunFrames(FramesIn(seconds, Step()));
}

void Driver::WaitUntil(const std::function<bool()>& condition, double limit) {
    // The condition is asked before the first frame and again after each one, the last included: a
    // limit of 1 s at 1/30 s gives 30 frames and 31 checks. If the game quits or pauses meanwhile,
    // RequireAwake ends the wait.
    for (int framesLeft = FramesIn(limit, Step()); !condition(); --framesLeft) {
        if (framesLeft == 0) throw DriveError(fmt::format("Waited {} s in vain", limit));
        RequireAwake();
        RunFrame();
    }
}

void Driver::Skip(double seconds) {
    constexpr double kCentury = 100 * 365.25 * 24 * 3600;
    if (!(seconds >= 0 && seconds <= kCentury)) throw DriveError(fmt::format("Cannot skip {} s", seconds));
    GetDevice().Skip(seconds);
}

void Driver::Tap(std::string_view nameOrText) {
    RequireAwake();
    const std::vector<VisibleWidget> candidates = FindVisibleWidgets(nameOrText);
    if (candidates.empty()) throw NotVisible(nameOrText);
    // Several widgets may share a name or text; the first with a point that can be tapped gets the
    // tap. If none has one, the error describes the obstacle of the first.
    for (const VisibleWidget& widget : candidates) {
        if (const std::optional<Vec2> point = FindTapPoint(widget)) return TapAt(*point);
    }
    throw DriveError(fmt::format("\"{}\" cannot be tapped: {}", nameOrText, DescribeObstacle(candidates[0])));
}

void Driver::TapAt(Vec2 point) {
    Press(point);
    // The press alone may make the game quit, and Release would then throw.
    if (IsRunning()) Release();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    // At least one step, so that a drag of 0 s still reaches its end before the button is let go.
    const int steps = std::max(FramesIn(seconds, Step()), 1);
    Press(from);
    for (int step = 1; step <= steps; ++step) MoveTo(glm::mix(from, to, static_cast<float>(step) / steps));
    Release();
}

void Driver::Wheel(float notches) {
    RequireAwake();
    Service<Input>().FeedWheel(notches);
    RunFrame();
}

void Driver::Pinch(Vec2 center, float factor) {
    constexpr int kSteps = 9;
    constexpr Vec2 kReach{50, 0};
    // Feeds both fingers before the frame runs, so no frame sees only one of them moved. With a
    // factor of 2 they go from 50 to 100 pixels either side of the center.
    const auto feed = [&](void (Input::*change)(std::int64_t, Vec2), float spread) {
        RequireAwake();
        (Service<Input>().*change)(0, center - kReach * spread);
        (Service<Input>().*change)(1, center + kReach * spread);
        RunFrame();
    };
    feed(&Input::FeedTouchDown, 1);
    for (float step = 1; step <= kSteps; ++step)
        feed(&Input::FeedTouchMove, std::lerp(1.0f, factor, step / kSteps));
    feed(&Input::FeedTouchUp, factor);
}

void Driver::Type(std::string text) {
    RequireAwake();
    if (!Service<Input>().KeyboardFocus()) throw DriveError("Nothing has the keyboard");
    Service<Input>().FeedText(std::move(text));
    RunFrame();
}

void Driver::Back() {
    RequireAwake();
    Service<Input>().FeedKey({Key::Back});
    RunFrame();
}

void Driver::Press(Vec2 point) {
    RequireAwake();
    RequireOnScreen(point);
    Service<Input>().FeedMouseButton(MouseButton::Left, true, point);
    RunFrame();
}

void Driver::MoveTo(Vec2 point) {
    RequireAwake();
    Service<Input>().FeedMouseMove(point);
    RunFrame();
}

void Driver::Release() {
    RequireAwake();
    Input& input = Service<Input>();
    // Lets go where the pointer was last fed, so a drag ends at its last move.
    input.FeedMouseButton(MouseButton::Left, false, input.MousePosition());
    RunFrame();
}

void Driver::Pause() {
    RequireRunning();
    Engine::Current().SetPaused(true);
}

void Driver::Resume() {
    RequireRunning();
    Engine::Current().SetPaused(false);
    // A Resize during the pause only stored the size, so it is passed on here, before the first
    // frame that runs again.
    Service<Screen>().Resize(m_Options.launch.size);
    RunFrame();
}

void Driver::Resize(Vec2i size) {
    RequireRunning();
    m_Options.launch.size = size;
    if (!Engine::Current().IsPaused()) Service<Screen>().Resize(size);
    RunFrame();
}

SimulatedDevice& Driver::GetDevice() const {
    RequireRunning();
    return *m_Device;
}

std::vector<VisibleWidget> Driver::Widgets() const {
    RequireRunning();
    return ListVisibleWidgets();
}

VisibleWidget Driver::Find(std::string_view nameOrText) const {
    if (!Sees(nameOrText)) throw NotVisible(nameOrText);
    return FindVisibleWidgets(nameOrText).front();
}

bool Driver::Sees(std::string_view nameOrText) const {
    RequireRunning();
    return !FindVisibleWidgets(nameOrText).empty();
}

Bitmap Driver::Screenshot() const {
    RequireRunning();
    return Rasterize(Service<Renderer>().Still());
}

void Driver::SaveScreenshot(const std::string& pngFile) const {
    const std::string png = Screenshot().EncodePng();
    std::ofstream file(pngFile, std::ios::binary);
    // The flush comes before the check because a failed write may show only once the buffer is
    // written out.
    if (!(file << png << std::flush)) throw DriveError("Cannot write " + pngFile);
}

void Driver::Close() {
    if (!IsRunning()) return;
    // Read from the engine before the run is dropped. A second Close returns above and leaves the
    // code as it was.
    m_ExitCode = Engine::Current().ExitCode().value_or(0);
    m_Run.reset();
}

void Driver::Relaunch(double secondsLater) {
    Close();
    Launch(secondsLater);
}

void Driver::Launch(double secondsLater) {
    // The order matters. Skip needs m_Run and m_Device to be set, and the clock must have leapt
    // before it goes into Random. The prepare callback comes after these services, so it can
    // replace them, and before the game starts.
    m_Run = std::make_unique<GameRun>(m_Options.launch);
    try {
        m_Device = Provide<Device, SimulatedDevice>();
        m_Device->KeepIn(Service<Files>());
        m_Device->FollowFrames();
        Skip(secondsLater);
        // The clock tells the launches on one data folder apart.
        Provide<Random>(m_Options.seed, m_Device->WallClock().milliseconds);
        Service<Input>().FeedMouseMove(Service<Screen>().Bounds().Center());

        if (m_Options.prepare) m_Options.prepare();
        m_Run->Start(m_Game);
        RunFrame();
    } catch (...) {
        // With no run left, IsRunning is false, so after a failed relaunch the driver reports that
        // the game has quit.
        m_Run.reset();
        throw;
    }
}

void Driver::RequireRunning() const {
    if (!IsRunning()) throw DriveError("The game has quit");
}

void Driver::RequireAwake() const {
    RequireRunning();
    if (Engine::Current().IsPaused()) throw DriveError("The game is paused");
}

void Driver::RequireOnScreen(Vec2 point) const {
    if (Service<Screen>().Bounds().Contains(point)) return;
    throw DriveError(fmt::format("({}, {}) is off the screen", point.x, point.y));
}

void Driver::RunFrame() {
    Engine& engine = Engine::Current();
    if (engine.IsPaused()) return;

    if (m_WaitsForBackgroundWork) engine.evFinishBackgroundWork.RaiseGuarded();
    m_Run->RunFrame(Step());
    // The run may be gone after this call, so callers must check again before they touch the
    // engine or its services.
    if (engine.ExitCode()) Close();
}

}  // namespace quoffles
