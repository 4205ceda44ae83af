#include "engine/host/window.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <SDL.h>

#include "engine/base/text.h"
#include "engine/host/window_input.h"
#include "engine/input/input.h"
#include "engine/platform/app_links.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL settles for a driver that shows nothing. SDL_VIDEODRIVER overrides this choice.
void ChooseVideoDrivers() {
    std::vector<std::string> drivers;
    if (IsSet("DISPLAY")) drivers.emplace_back("x11");
    if (IsSet("WAYLAND_DISPLAY")) drivers.emplace_back("wayland");
    if (drivers.empty() && !IsSet("SDL_VIDEODRIVER")) {
        throw std::runtime_error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, Join(drivers, ",").c_str());
}

SDL_Window* OpenWindow(const std::string& title, const LaunchOptions& options) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.size.x, options.size.y, flags);
    if (!window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, kShortestWindowSide, kShortestWindowSide);
    return window;
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            Engine::Current().SetPaused(true);
            break;
        // Which of these a window gets as it comes back depends on the window manager.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            Engine::Current().SetPaused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Service<Input>().CancelPointers();
            break;
        default:
            break;
    }
}

}  // namespace

Window::Display::Display() {
    ChooseVideoDrivers();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("Cannot open the display: ") + SDL_GetError());
    }
    // SDL turns SIGTERM and SIGINT into SDL_QUIT, but closing the terminal must not lose the game either.
    // Under nohup the signal stays ignored.
    m_OnHangUp = std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
    if (m_OnHangUp == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

Window::Display::~Display() {
    std::signal(SIGHUP, m_OnHangUp);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, const LaunchOptions& options)
    : m_Window(OpenWindow(title, options), SDL_DestroyWindow), m_Painter(*m_Window) {}

void Window::PumpEvents() {
    // An input method may show a keyboard or swallow keys, so it is on only during text entry.
    if (const bool typing = Service<Input>().KeyboardFocus(); typing != bool(SDL_IsTextInputActive())) {
        typing ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event);
    if (!Engine::Current().IsPaused()) Service<Screen>().Resize(Size());
}

void Window::WaitForEvents() const {
    // A signal that lands on another thread does not end the wait, hence the limit.
    constexpr int kLongestSleepMs = 500;
    SDL_WaitEventTimeout(nullptr, kLongestSleepMs);
}

void Window::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Engine::Current().Quit();
            break;
        case SDL_APP_LOWMEMORY:
            Engine::Current().ReportLowMemory();
            break;
        case SDL_RENDER_DEVICE_RESET:
            m_Painter.ForgetTextures();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_DROPTEXT:
            // A link dragged onto the window reaches the game as a handheld's link does.
            if (event.drop.file) {
                Service<AppLinks>().Activate(event.drop.file);
                SDL_free(event.drop.file);
            }
            break;
        case SDL_DROPFILE:
        case SDL_DROPBEGIN:
        case SDL_DROPCOMPLETE:
            if (event.drop.file) SDL_free(event.drop.file);
            break;
        default: {
            Vec2i units;
            SDL_GetWindowSize(m_Window.get(), &units.x, &units.y);
            FeedInput(Service<Input>(), event, units, Size());
        }
    }
}

}  // namespace quoffles
