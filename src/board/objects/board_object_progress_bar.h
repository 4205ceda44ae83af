#pragma once

#include "engine/graphics/sprite_drawable.h"
#include "engine/scene/component.h"

namespace quoffles {

/// The small bar over an object that shows how far its work has come. Its fill is a sprite whose left
/// edge stands on the fill's node, so that it shrinks towards the left.
class BoardObjectProgressBar final : public Component {
public:
    explicit BoardObjectProgressBar(Handle<SpriteDrawable> fill = nullptr) : m_Fill(std::move(fill)) {}

    float Progress() const { return m_ProgressPercent; }
    /// Below 0 shows an empty bar, above 1 a full one.
    void SetProgress(float progress);

private:
    void Wake() override;

    Handle<SpriteDrawable> m_Fill;
    float m_ProgressPercent = 1;
    Vec2 m_InitialSize{1, 1};
};

}  // namespace quoffles
