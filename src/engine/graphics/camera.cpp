/*
 * Converts between world units and screen pixels, and keeps enabled cameras in the renderer's
 * list. The conversions are worked out at each call from the node's position, `m_Size` and the
 * screen's bounds, so nothing needs refreshing when these change.
 */
#include "engine/graphics/camera.h"

#include <cmath>
#include <stdexcept>

#include "engine/graphics/renderer.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"

namespace quoffles {

Camera* Camera::Main() {
    const auto& cameras = Service<Renderer>().m_Cameras;
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if ((*camera)->m_Main) return *camera;
    }
    return nullptr;
}

void Camera::SetSize(float size) {
    // NaN would slip past `size <= 0`, hence the test for finite.
    if (!std::isfinite(size) || size <= 0) throw std::invalid_argument("A camera's size must be positive");
    m_Size = size;
}

float Camera::Aspect() const {
    const Rect screen = Service<Screen>().Bounds();
    return screen.Width() / screen.Height();
}

float Camera::PixelsPerUnit() const {
    return Service<Screen>().Bounds().Height() / (2 * m_Size);
}

Rect Camera::VisibleRect() const {
    const Vec2 center = GetNode().WorldPosition();
    const Vec2 half(m_Size * Aspect(), m_Size);
    return {center - half, center + half};
}

Affine Camera::WorldToScreen() const {
    const float scale = PixelsPerUnit();
    // With size 5 on a 2000 by 1000 screen the scale is 100. Centred on the origin, the view's
    // minimum (-10, -5) lands on (0, 0).
    return {{scale, 0}, {0, scale}, -VisibleRect().min * scale};
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return WorldToScreen().Apply(point);
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    return VisibleRect().min + pixel / PixelsPerUnit();
}

void Camera::OnEnable() {
    // Appending keeps the camera enabled last at the back, where `Main` starts its search.
    Service<Renderer>().m_Cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<Renderer>().m_Cameras, this);
}

}  // namespace quoffles
