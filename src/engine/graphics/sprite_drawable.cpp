/*
 * Draws a sprite as one textured quad, preceded by a second quad for its rim when the outline is
 * visible. Strips are cut in the sprite's own space and the flip is applied afterwards, in
 * LocalBounds as in AddStrip, so the bounds follow what is painted. Setters that change the
 * covered area invalidate the bounds; the tint does not affect them.
 */
#include "engine/graphics/sprite_drawable.h"

#include <algorithm>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite_rims.h"
#include "engine/runtime/service.h"

namespace quoffles {

void SpriteDrawable::SetSprite(SpritePtr sprite) {
    m_Sprite = std::move(sprite);
    InvalidateBounds();
}

void SpriteDrawable::SetFlip(bool horizontally, bool vertically) {
    m_Flip = {{horizontally ? -1 : 1, 0}, {0, vertically ? -1 : 1}};
    InvalidateBounds();
}

void SpriteDrawable::SetOutline(const Outline& outline) {
    m_Outline = outline;
    InvalidateBounds();
}

void SpriteDrawable::SetStrip(float from, float to) {
    m_StripFrom = from;
    m_StripTo = to;
    InvalidateBounds();
}

std::optional<Rect> SpriteDrawable::LocalBounds() const {
    if (!m_Sprite) return Rect{};
    const Rect quad = m_Sprite->Quad();
    const float rim = m_Outline.IsVisible() ? m_Outline.width : 0;
    return m_Flip.Bounds(CutToStrip({quad.min - rim, quad.max + rim}));
}

void SpriteDrawable::Draw(DrawList& list, const DrawView& view) {
    if (!m_Sprite) return;
    // Goes first so that the sprite is painted over its rim.
    if (m_Outline.IsVisible()) DrawOutline(list, view, m_Outline);
    AddStrip(list, view, m_Sprite->texture, m_Sprite->Quad(), m_Sprite->region, m_Tint * view.tint);
}

void SpriteDrawable::DrawOutline(DrawList& list, const DrawView& view, const Outline& outline) {
    if (!m_Sprite || !m_Sprite->texture) return;
    const SpriteRims::Rim& rim = Service<SpriteRims>().Get(m_Sprite, outline.width);
    // It fades with the sprite, but keeps its own colour.
    const Color color = outline.color.WithAlpha(outline.color.a * m_Tint.a * view.tint.a);
    AddStrip(list, view, rim.texture, rim.quad, {{0, 0}, {1, 1}}, color);
}

Rect SpriteDrawable::CutToStrip(Rect rect) const {
    // The outermost strips are open to the side, for the rim.
    const Rect frame = m_Sprite->Frame();
    // Fractions count from the frame's left side: in a frame from -1 to 3, a strip from 0.25 to
    // 0.5 keeps x from 0 to 1.
    if (m_StripFrom > 0) rect.min.x = std::max(rect.min.x, frame.min.x + m_StripFrom * frame.Width());
    if (m_StripTo < 1) rect.max.x = std::min(rect.max.x, frame.min.x + m_StripTo * frame.Width());
    return rect;
}

void SpriteDrawable::AddStrip(DrawList& list, const DrawView& view, const TexturePtr& texture,
                              const Rect& quad, const Rect& region, Color color) const {
    const Rect strip = CutToStrip(quad);
    if (strip.IsEmpty()) return;
    // Measures x across the uncut quad, so that a strip shows its own part of the picture instead
    // of squeezing in the whole: with a quad from -1 to 3 and a region from 0.5 to 1, x = 0 gives
    // 0.625.
    const auto u = [&](float x) { return region.min.x + (x - quad.min.x) / quad.Width() * region.Width(); };
    list.AddQuad(texture, strip, {{u(strip.min.x), region.min.y}, {u(strip.max.x), region.max.y}}, color,
                 LocalToScreen(view) * m_Flip);
}

}  // namespace quoffles
