/*
 * Splits the making of a sprite in two: the picture is decoded on a worker thread, and the texture
 * and sprite follow on the main thread.
 */
#include "engine/net/http_sprite_loader.h"

#include "engine/net/http_load_operation.h"

namespace quoffles {

std::shared_ptr<AsyncDataLoadOperation<SpritePtr>> HTTPSpriteLoader::LoadAsync(const std::string& url) {
    const auto makeSprite = [url](Bitmap& picture) {
        return Sprite::FromTexture(url, std::make_shared<Texture>(std::move(picture)));
    };
    return std::make_shared<HTTPLoadOperation<SpritePtr, Bitmap>>(url, Bitmap::Decode, makeSprite);
}

}  // namespace quoffles
