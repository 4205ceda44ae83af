#pragma once

#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/graphics/window_painter.h"
#include "engine/host/launch_options.h"

union SDL_Event;

namespace quoffles {

/// The game's window. While it exists, SIGTERM, SIGINT and SIGHUP act like its close button.
class Window {
public:
    /// Throws when there is no display.
    Window(const std::string& title, const LaunchOptions& options);

    /// In pixels.
    Vec2i Size() const { return m_Painter.OutputSize(); }

    /// Passes all that has happened on to the current engine: input, a new size, a pause while minimised,
    /// low memory and the wish to quit.
    void PumpEvents();
    /// Sleeps until there may be something to pump.
    void WaitForEvents() const;

    void Present(const DrawList& frame) { m_Painter.Present(frame); }

private:
    class Display {
    public:
        Display();
        Display(const Display&) = delete;
        Display& operator=(const Display&) = delete;
        ~Display();

    private:
        void (*m_OnHangUp)(int);  ///< The handler to put back.
    };

    void HandleEvent(const SDL_Event& event);

    Display m_Display;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    WindowPainter m_Painter;
};

}  // namespace quoffles
