/*
 * Flattens the live root canvases into one shared display list, for painting the screen's and for
 * finding what a pointer hits. World canvases paint themselves as drawables, so they are listed
 * here only for Shown, on which the hit test rests.
 */
#include "engine/widgets/canvas/canvases.h"

#include <algorithm>

#include "engine/graphics/renderer.h"
#include "engine/runtime/service.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/visual.h"

namespace quoffles {

Canvases::Canvases() {
    Service<Renderer>().evDrawOverlay.Connect(*this, [this](DrawList& list) { ListScreen().Paint(list); });
    Service<HitTesters>().Add(*this);
}

std::span<const ShownVisual> Canvases::Shown() {
    m_Shown.clear();
    const auto append = [this](DisplayList& list) {
        std::ranges::copy(list.Sorted(), std::back_inserter(m_Shown));
    };

    // Puts the world canvases in the order of their paint keys, so that hits agree with the
    // picture.
    std::ranges::sort(m_World, {}, &WorldCanvas::GetPaintKey);
    for (const WorldCanvas* canvas : m_World) {
        const Camera* camera = canvas->GetCamera();
        if (!camera || !camera->Layers().Has(canvas->GetLayer())) continue;
        // The list is refilled for each canvas and copied out before the next, so sort orders
        // compete only within one world canvas.
        m_List.Clear();
        m_List.Add(canvas->GetNode(), {.worldToScreen = camera->WorldToScreen()});
        append(m_List);
    }
    append(ListScreen());
    return m_Shown;
}

void Canvases::CollectHits(Vec2 screenPoint, std::vector<PointerHit>& hits) {
    const std::span<const ShownVisual> shown = Shown();
    // Goes backwards, so the frontmost hit is added first.
    for (auto item = shown.rbegin(); item != shown.rend(); ++item) {
        if (item->CatchesPointer(screenPoint)) hits.push_back({item->visual->GetNode(), HitLayer::Interface});
    }
}

DisplayList& Canvases::ListScreen() {
    m_List.Clear();
    for (const ScreenCanvas* canvas : m_Screen) m_List.Add(canvas->GetNode(), {});
    return m_List;
}

}  // namespace quoffles
