/*
 * Paints the sprite over the whole box, and nothing without a sprite.
 */
#include "ui/kit/backdrop.h"

#include "engine/widgets/image.h"

namespace quoffles::ui {

void Backdrop::Paint(const PaintContext& context) {
    if (m_Sprite) PaintSlicedSprite(context, *m_Sprite, GetBox().LocalRect());
}

}  // namespace quoffles::ui
