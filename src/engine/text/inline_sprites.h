#pragma once

#include <string_view>

#include "engine/assets/sprite.h"

namespace quoffles {

/// The Port through which text gets the pictures that <sprite name="…"> asks for. Without a provider
/// every picture is missing, and leaves a gap.
class InlineSprites {
public:
    /// Null when there is no such picture or it is still loading. A visible label asks again in every
    /// frame until it has the picture.
    virtual SpritePtr FindInlineSprite(std::string_view name) = 0;

protected:
    ~InlineSprites() = default;
};

}  // namespace quoffles
