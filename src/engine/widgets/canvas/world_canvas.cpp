/*
 * Lists and paints the widgets below a node that stands in the world, and finds which of them a
 * point hits. Drawing takes its transform from the view at hand, while tapping goes through the
 * main camera.
 */
#include "engine/widgets/canvas/world_canvas.h"

#include "engine/runtime/service.h"
#include "engine/widgets/canvas/canvases.h"
#include "engine/widgets/visual.h"

namespace quoffles {

Camera* WorldCanvas::GetCamera() const {
    return Camera::Main();
}

Node* WorldCanvas::HitTest(Vec2 screenPoint) const {
    const Camera* camera = GetCamera();
    if (!camera || !IsLive()) return nullptr;
    DisplayList visuals;
    visuals.Add(GetNode(), {.worldToScreen = camera->WorldToScreen()});
    Node* front = nullptr;
    // The list runs from back to front, so the last match is the frontmost.
    for (const ShownVisual& shown : visuals.Sorted()) {
        if (shown.CatchesPointer(screenPoint)) front = &shown.visual->GetNode();
    }
    return front;
}

void WorldCanvas::OnEnable() {
    Drawable::OnEnable();
    Service<Canvases>().m_World.push_back(this);
}

void WorldCanvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(Service<Canvases>().m_World, this);
}

void WorldCanvas::Draw(DrawList& list, const DrawView& view) {
    m_Painted.Clear();
    m_Painted.Add(GetNode(), {.worldToScreen = view.worldToScreen, .tint = view.tint});
    m_Painted.Paint(list);
}

Affine WidgetToScreen(const Node& node) {
    const auto* canvas = node.FindInParents<WorldCanvas>();
    const Camera* camera = canvas ? canvas->GetCamera() : nullptr;
    // Off a world canvas, world space already is screen pixels, so the camera is left out. A world
    // canvas without a camera gets the same fallback.
    return camera ? camera->WorldToScreen() * node.LocalToWorld() : node.LocalToWorld();
}

}  // namespace quoffles
