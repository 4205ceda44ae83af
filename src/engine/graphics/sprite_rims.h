#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/assets/sprite.h"

namespace quoffles {

/// Makes and keeps the pictures with which outlines are drawn. A Service, internal to the engine.
class SpriteRims {
public:
    /// A white band around the solid parts of a sprite.
    struct Rim {
        TexturePtr texture;
        Rect quad;  ///< Where the whole texture goes, around the sprite's pivot.
    };

    /// Cheap even the first time: no pixel is made until the rim is painted. `sprite` has a texture.
    const Rim& Get(const SpritePtr& sprite, float width);

private:
    class SolidTexels;

    struct Entry {
        Rim rim;
        std::weak_ptr<const Sprite> sprite;
        std::uint32_t textureVersion = 0;
        std::int64_t lastFrame = 0;
    };

    void DropUnused();
    std::shared_ptr<SolidTexels> SolidTexelsOf(const TexturePtr& texture);

    std::map<std::pair<const Sprite*, int>, Entry> m_Rims;  ///< By sprite and width in texels.
    std::map<const Texture*, std::shared_ptr<SolidTexels>> m_Solids;
};

}  // namespace quoffles
