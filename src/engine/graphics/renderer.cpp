/*
 * Fills a draw list from the live cameras, lowest order first, then lets the overlay handlers add
 * theirs before batches are merged. The frame and the still share this path and differ only in the
 * list passed in.
 */
#include "engine/graphics/renderer.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"

namespace quoffles {

Renderer::Renderer() {
    m_Frame.Reset(Service<Screen>().Size());
    Engine::Current().On(Phase::Draw).Connect(*this, [this] { Draw(m_Frame); });
}

DrawList Renderer::Still() {
    DrawList still(DrawList::Purpose::Still);
    Draw(still);
    return still;
}

void Renderer::Draw(DrawList& list) {
    // By insertion, as std::stable_sort allocates.
    m_CamerasInOrder.clear();
    for (Camera* camera : m_Cameras) {
        // upper_bound places a camera after those of equal order, so ties keep the order of
        // enabling.
        m_CamerasInOrder.insert(
            std::ranges::upper_bound(m_CamerasInOrder, camera->Order(), {}, &Camera::Order), camera);
    }

    const Vec2i size = Service<Screen>().Size();
    list.Reset(size);
    for (const Camera* camera : m_CamerasInOrder) {
        // Starts the list over, dropping what earlier cameras drew.
        if (const auto& color = camera->ClearColor()) list.Reset(size, *color);
        m_World.Draw(list, {camera->WorldToScreen()}, camera->Layers());
    }
    evDrawOverlay.RaiseGuarded(list);
    list.MergeBatches();
}

}  // namespace quoffles
