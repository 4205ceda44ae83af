/*
 * Hangs an arrow under a board object's own node, so that it follows the object, and lets
 * LateUpdate shift just the inner picture.
 */
#include "quests/help/board_learn_arrow.h"

#include <cmath>

#include "board/objects/board_object.h"
#include "engine/runtime/time.h"
#include "engine/scene/node.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "ui/kit/pictures.h"

namespace quoffles {

Node& BoardLearnArrow::AddTo(BoardObject& bo) {
    Node& arrow = bo.GetNode().AddChild("LearnArrow");
    const Vec2 icon = bo.IconPosition();
    // Its tip on the icon point, which stands on the top of the object's picture.
    arrow.SetPosition({icon.x, icon.y, -3});
    arrow.SetScale({kScale, kScale});
    arrow.Add<Box>();
    arrow.Add<WorldCanvas>().SetSortLayer(kSortLayer);
    Node& picture = ui::Picture("help_arrow", kSize).Named("Arrow").AddTo(arrow);
    picture.Require<Box>().SetIgnoresLayout(true).SetPivot({0.5f, 0}).SetSize({kWidth, kSize});
    arrow.Add<BoardLearnArrow>();
    return arrow;
}

void BoardLearnArrow::Wake() {
    m_Picture = GetNode().Find("Arrow");
    m_Since = Time::Now();
}

void BoardLearnArrow::LateUpdate() {
    if (!m_Picture) return;
    // The cosine term runs from 0 to 1 and back: the offset starts at 0, reaches 36 after a third
    // of a second and is 0 again after two thirds.
    const float bob =
        kBob * static_cast<float>(0.5 - 0.5 * std::cos((Time::Now() - m_Since) * kBobsPerSecond * 6.2832));
    m_Picture->SetPosition({0, bob, 0});
}

}  // namespace quoffles
