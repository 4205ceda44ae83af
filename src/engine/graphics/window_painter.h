#pragma once

#include <memory>

#include "engine/base/geometry.h"

struct SDL_Window;

namespace quoffles {

class DrawList;

/// Shows frames in a window, through the graphics card where there is one.
class WindowPainter {
public:
    /// The window must outlive the painter. Throws when nothing can draw in it.
    explicit WindowPainter(SDL_Window& window);
    ~WindowPainter();

    /// In pixels, which on a dense display are more than the window's own units.
    Vec2i OutputSize() const;

    /// Paints and presents. Waits for the display's refresh where the driver can.
    void Present(const DrawList& frame);

    /// Frees the card's copies of all textures; they are sent again when next drawn. For
    /// SDL_RENDER_DEVICE_RESET.
    void ForgetTextures();

private:
    class Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace quoffles
