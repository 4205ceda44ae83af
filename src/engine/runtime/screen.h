#pragma once

#include "engine/base/geometry.h"
#include "engine/base/signal.h"

namespace quoffles {

enum class Orientation { Portrait, Landscape };

/// The surface that the game is shown on, in pixels from its lower left corner. A Service.
class Screen {
public:
    Vec2i Size() const { return m_Size; }
    Rect Bounds() const { return {{}, Vec2(m_Size)}; }
    /// The window's shape stands in for the way a phone is held.
    Orientation GetOrientation() const {
        return m_Size.y > m_Size.x ? Orientation::Portrait : Orientation::Landscape;
    }

    /// The host's to call.
    void Resize(Vec2i size) {
        size = glm::max(size, Vec2i(1));
        if (std::exchange(m_Size, size) != size) evResized.RaiseGuarded();
    }

    Signal<> evResized;

private:
    Vec2i m_Size{1280, 720};
};

}  // namespace quoffles
