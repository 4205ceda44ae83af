#pragma once

#include "engine/graphics/sprite_drawable.h"
#include "engine/scene/component.h"

namespace quoffles {

/// The small bar over an object that shows how far its work has come. Its fill is a sprite whose left
/// edge stands on the fill's node, so that it shrinks towards the left. It is drawn just in front of its
/// object's pictures, and so behind whatever stands in front of the object.
class BoardObjectProgressBar final : public Component {
public:
    /// How far it stands in front of the nearest of its object's pictures.
    static constexpr float kDepthInFront = 0.01f;

    explicit BoardObjectProgressBar(Handle<SpriteDrawable> fill = nullptr) : m_Fill(std::move(fill)) {}

    float Progress() const { return m_ProgressPercent; }
    /// Below 0 shows an empty bar, above 1 a full one.
    void SetProgress(float progress);
    /// The pictures of its object, which change with the object's state: it follows their depth.
    void SetPictures(Node& pictures) { m_Pictures = pictures; }

private:
    void Wake() override;
    /// After the frame's clips have changed.
    void LateUpdate() override;

    Handle<SpriteDrawable> m_Fill;
    Handle<Node> m_Pictures;
    float m_ProgressPercent = 1;
    Vec2 m_InitialSize{1, 1};
};

}  // namespace quoffles
