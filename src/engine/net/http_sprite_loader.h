#pragma once

#include "engine/assets/sprite.h"
#include "engine/net/load_operation.h"

namespace quoffles {

/// Downloads a PNG or JPEG picture as a sprite: all of it, 100 pixels to the unit, the pivot in the middle.
class HTTPSpriteLoader final : public IAsyncDataLoader<SpritePtr> {
public:
    std::shared_ptr<AsyncDataLoadOperation<SpritePtr>> LoadAsync(const std::string& url) override;
};

}  // namespace quoffles
