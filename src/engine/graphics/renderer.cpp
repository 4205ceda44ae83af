#include "engine/graphics/renderer.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"

namespace quoffles {

Renderer::Renderer() {
    m_Frame.Reset(Service<Screen>().Size());
    Engine::Current().On(Phase::Draw).Connect(*this, &Renderer::BuildFrame);
}

void Renderer::BuildFrame() {
    // By insertion, as std::stable_sort allocates.
    m_CamerasInOrder.clear();
    for (Camera* camera : m_Cameras) {
        m_CamerasInOrder.insert(
            std::ranges::upper_bound(m_CamerasInOrder, camera->Order(), {}, &Camera::Order), camera);
    }

    const Vec2i size = Service<Screen>().Size();
    m_Frame.Reset(size);
    for (const Camera* camera : m_CamerasInOrder) {
        if (const auto& color = camera->ClearColor()) m_Frame.Reset(size, *color);
        m_World.Draw(m_Frame, {camera->WorldToScreen()}, camera->Layers());
    }
    evDrawOverlay.RaiseGuarded(m_Frame);
}

}  // namespace quoffles
