/*
 * Makes the stage node on first use and paints it through one transform that fits m_Frame into the
 * box.
 */
#include "engine/widgets/stage_view.h"

#include <algorithm>
#include <optional>

#include "engine/graphics/draw_list.h"

namespace quoffles {

Node& StageView::Content() {
    if (!m_Stage) m_Stage = GetNode().AddChild("Stage").Add<Stage>();
    return m_Stage->GetNode();
}

void StageView::Paint(const PaintContext& context) {
    if (!m_Stage || m_Frame.IsEmpty()) return;
    const Rect box = GetBox().LocalRect();
    const float scale = std::min(box.Width() / m_Frame.Width(), box.Height() / m_Frame.Height());
    // The frame's centre lands on the box's centre: a 2 x 2 frame in a 300 x 200 box is scaled by
    // 100, which leaves 50 free on the left and right.
    const Affine toScreen =
        context.toScreen * Affine::From(box.Center() - m_Frame.Center() * scale, 0, Vec2(scale));

    // Declared out here because the clip must last until the stage has been painted.
    std::optional<DrawList::ClipScope> crop;
    if (m_Cropped) crop.emplace(context.list, toScreen.Bounds(m_Frame));
    m_Stage->Paint(context.list, toScreen, context.color);
}

}  // namespace quoffles
