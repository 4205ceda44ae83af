#pragma once

#include "engine/assets/sprite.h"
#include "engine/widgets/visual.h"

namespace quoffles::ui {

/// A frame or a surface: a sprite nine-sliced to the box. It is no Image, so that binding an element to an
/// Image finds the picture that it holds and not the frame around it. It asks for no room of its own.
class Backdrop final : public Visual {
public:
    explicit Backdrop(SpritePtr sprite = nullptr) : m_Sprite(std::move(sprite)) {}

    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite) { m_Sprite = std::move(sprite); }

    void Paint(const PaintContext& context) override;

private:
    SpritePtr m_Sprite;
};

}  // namespace quoffles::ui
