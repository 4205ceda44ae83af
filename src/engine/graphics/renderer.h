#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/signal.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/drawable.h"

namespace quoffles {

class Camera;

/// Builds each frame's DrawList in Phase::Draw: the cameras in order, then the overlays. A Service.
/// No pixel is touched until a host hands Frame() to a WindowPainter or to Rasterize.
class Renderer : public Object {
public:
    Renderer();

    /// The last frame built. It stays valid, with its textures, until the next one is.
    const DrawList& Frame() const { return m_Frame; }
    /// Draws everything once more as it stands now, for a screenshot. Only between frames.
    DrawList Still();

    /// Handlers paint over the cameras' picture, in the order connected.
    Signal<DrawList&> evDrawOverlay;

private:
    friend class Camera;
    friend class Drawable;

    void Draw(DrawList& list);

    DrawList m_Frame;
    DrawableSet m_World;
    std::uint64_t m_LastSerial = 0;
    std::vector<Camera*> m_Cameras;  ///< The live ones, in the order enabled.
    std::vector<Camera*> m_CamerasInOrder;
};

}  // namespace quoffles
