#pragma once

#include "engine/assets/sprite.h"
#include "engine/graphics/drawable.h"

namespace quoffles {

/// Shows a sprite in the world, with its pivot on the node.
class SpriteDrawable final : public Drawable {
public:
    explicit SpriteDrawable(SpritePtr sprite = nullptr) : m_Sprite(std::move(sprite)) {}

    /// Without a sprite nothing is drawn.
    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite);

    Color Tint() const { return m_Tint; }
    void SetTint(Color tint) { m_Tint = tint; }

    /// Mirrors the picture about its pivot.
    void SetFlip(bool horizontally, bool vertically = false);
    /// From the sprite's space to the node's.
    const Affine& Flip() const { return m_Flip; }

    const Outline& GetOutline() const { return m_Outline; }
    void SetOutline(const Outline& outline);

    /// Shows only the upright strip between two fractions of the unmirrored picture's width, where it
    /// would be in the whole. Strips at depths of their own let a long wall sort against a passer-by.
    void SetStrip(float from, float to);

private:
    std::optional<Rect> LocalBounds() const override;
    void Draw(DrawList& list, const DrawView& view) override;
    void DrawOutline(DrawList& list, const DrawView& view, const Outline& outline) override;
    Rect CutToStrip(Rect rect) const;
    void AddStrip(DrawList& list, const DrawView& view, const TexturePtr& texture, const Rect& quad,
                  const Rect& region, Color color) const;

    SpritePtr m_Sprite;
    Color m_Tint;
    Outline m_Outline;
    Affine m_Flip;
    float m_StripFrom = 0;
    float m_StripTo = 1;
};

}  // namespace quoffles
