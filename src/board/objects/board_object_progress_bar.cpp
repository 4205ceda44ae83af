#include "board/objects/board_object_progress_bar.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace quoffles {

void BoardObjectProgressBar::Wake() {
    if (m_Fill) m_InitialSize = m_Fill->GetNode().Scale();
    SetProgress(m_ProgressPercent);
}

void BoardObjectProgressBar::SetProgress(float progress) {
    m_ProgressPercent = progress;
    // NaN shows empty.
    const float shown = progress >= 0 ? std::min(progress, 1.0f) : 0;
    if (m_Fill) m_Fill->GetNode().SetScale({shown * m_InitialSize.x, m_InitialSize.y});
}

}  // namespace quoffles
