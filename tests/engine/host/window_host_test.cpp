/*
 * Runs the window loop on SDL's dummy driver and feeds input from made-up SDL events. The first
 * test starts a game whose scene holds a Witness; that component drives the loop from inside, by
 * pushing events and at last raising a signal, and logs its callbacks with the frame count. The
 * numbers in the log prove which callbacks had no frame between them. The second test does without
 * the loop and passes events straight to FeedInput.
 */
#include "engine/host/window_host.h"

#include <csignal>
#include <cstdlib>
#include <thread>

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "engine/host/window_input.h"
#include "engine/input/input.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/waits.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void PushWindowEvent(SDL_WindowEventID what) {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
}

/// Is minimised for a while, runs short of memory and is then told to end.
class Witness : public Component {
public:
    Witness(Events& events, int signal) : m_Events(events), m_Signal(signal) {}

private:
    static constexpr std::chrono::milliseconds kTimeAway{100};

    void Start() override { StartRoutine(Live()); }

    Routine Live() {
        PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        // While minimised no frame runs and the routine cannot advance, so the restoring event has
        // to come from another thread. The jthread lives in the routine's frame and joins when it
        // goes.
        const std::jthread player([] {
            std::this_thread::sleep_for(kTimeAway);
            PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        });
        co_await Until([this] { return m_Events.size() == 2; });
        Push({.type = SDL_APP_LOWMEMORY});
        co_await Frames(1);
        // The host's handler has to be in place by now: the default action would end the whole
        // test process.
        std::raise(m_Signal);
    }

    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnLowMemory() override { Note("low memory"); }
    void OnDestroy() override { m_Events.push_back("destroy"); }
    void Note(std::string_view what) {
        m_Events.push_back(fmt::format("{} after {}", what, Time::FrameCount()));
    }

    Events& m_Events;
    int m_Signal;
};

using WindowHostTest = testing::TestWithParam<int>;

INSTANTIATE_TEST_SUITE_P(Signal, WindowHostTest, testing::Values(SIGTERM, SIGHUP));

TEST_P(WindowHostTest, NoFrameRunsWhileMinimisedAndASignalPausesBeforeItEnds) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::signal(GetParam(), SIG_DFL);  // The tests may run under nohup.
    const TempFolder folder;
    Events events;
    const Game game{.start = [&](const LaunchOptions&) -> Task<> {
        Service<Scenes>().Register("only", [&](Node& root) { root.Add<Witness>(events, GetParam()); });
        return Service<Scenes>().LoadSingle("only");
    }};

    EXPECT_EQ(RunInWindow(game, {.dataDir = folder.Path(), .size = {200, 200}, .mute = true}), 0);
    // Pause and resume share the number 1, so no frame ran between them. The memory warning
    // follows at 2, and the signal one frame later at 3.
    EXPECT_THAT(events, ElementsAre("pause after 1", "resume after 1", "low memory after 2", "pause after 3",
                                    "destroy"));
}

struct Typist : Component, KeyboardHandler {
    std::vector<KeyPress> keys;
    void OnKey(const KeyPress& press) override { keys.push_back(press); }
    void OnText(std::string_view) override {}
};

using WindowInputTest = EngineTest;

TEST_F(WindowInputTest, TheMouseArrivesInPixelsWithYUpAndShortcutsWorkOnARussianLayout) {
    Input& input = Service<Input>();
    const auto play = [&](const SDL_Event& event) {
        FeedInput(input, event, {100, 50}, {200, 100});
        RunFrames();
    };
    // The window measures 100 by 50 and its picture 200 by 100 pixels. The middle of (10, 0) is
    // (10.5, 0.5), doubled (21, 1), and with y up 100 - 1 = 99.
    play({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 10, .y = 0}});
    EXPECT_TRUE(input.WasPressed(MouseButton::Right));
    EXPECT_EQ(input.MousePosition(), Vec2(21, 99));

    // Played before the typist has the focus, since a focused field would take the key.
    play({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE}}});
    EXPECT_TRUE(input.WasBackPressed());

    auto& typist = Root().Add<Typist>();
    input.FocusKeyboard(typist);
    // The layout turns this key into м, so the scancode has to identify V.
    play({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_V, U'м', KMOD_RCTRL}}});
    EXPECT_THAT(typist.keys, ElementsAre(testing::FieldsAre(Key::V, true, false)));
}

}  // namespace
}  // namespace quoffles
