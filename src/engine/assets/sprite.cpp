/*
 * Makes a sprite that covers a whole texture, centred on its pivot.
 */
#include "engine/assets/sprite.h"

#include <stdexcept>
#include <utility>

namespace quoffles {

SpritePtr Sprite::FromTexture(std::string name, TexturePtr texture) {
    if (!texture) throw std::invalid_argument("A sprite needs a texture");
    // A texture of 200 by 100 pixels gives a size of 2 by 1 and an outline from (-1, -0.5) to (1,
    // 0.5).
    const Vec2 size = Vec2(texture->Size()) / kArtPixelsPerUnit;
    const Vec2 half = size * 0.5f;
    return std::make_shared<const Sprite>(Sprite{
        .name = std::move(name),
        .texture = std::move(texture),
        .size = size,
        .outline = {{-half, {half.x, -half.y}, half, {-half.x, half.y}}},
    });
}

}  // namespace quoffles
