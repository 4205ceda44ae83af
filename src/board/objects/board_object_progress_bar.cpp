/*
 * Scales the fill by the clamped progress, relative to the scale it had at Wake, and after each
 * frame's updates moves the bar to just before its object's frontmost sprite.
 */
#include "board/objects/board_object_progress_bar.h"

#include <algorithm>
#include <limits>

#include "engine/scene/node.h"

namespace quoffles {

void BoardObjectProgressBar::Wake() {
    if (m_Fill) m_InitialSize = m_Fill->GetNode().Scale();
    SetProgress(m_ProgressPercent);
}

void BoardObjectProgressBar::LateUpdate() {
    const Node* pictures = m_Pictures.Get();
    if (!pictures) return;
    float front = std::numeric_limits<float>::infinity();
    for (const SpriteDrawable* sprite : pictures->FindAllInChildren<SpriteDrawable>())
        front = std::min(front, sprite->GetNode().WorldPosition().z);
    // Without a sprite there is no depth to follow, so the bar stays where it is.
    if (front == std::numeric_limits<float>::infinity()) return;
    Node& node = GetNode();
    Vec3 at = node.WorldPosition();
    at.z = front - kDepthInFront;
    if (at != node.WorldPosition()) node.SetWorldPosition(at);
}

void BoardObjectProgressBar::SetProgress(float progress) {
    // Kept unclamped: after 1.4 Progress gives 1.4, though the bar is merely full.
    m_ProgressPercent = progress;
    // NaN shows empty.
    const float shown = progress >= 0 ? std::min(progress, 1.0f) : 0;
    if (m_Fill) m_Fill->GetNode().SetScale({shown * m_InitialSize.x, m_InitialSize.y});
}

}  // namespace quoffles
