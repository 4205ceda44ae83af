#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/audio_clip.h"
#include "engine/assets/sprite.h"

namespace quoffles {

class ShippedFiles;

class AssetError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A lower quality halves the textures. Sprites keep their measures.
enum class Quality { Low, High };

/// What the baker has made. See docs/assets.md.
struct Catalogue {
    /// One texture of an atlas.
    struct Page {
        struct Version {
            std::string file;  ///< Among the shipped files.
            Vec2i size;
        };

        std::vector<std::string> labels;
        Version low;
        Version high;
        std::vector<Sprite> sprites;  ///< Without their texture.

        const Version& For(Quality quality) const { return quality == Quality::Low ? low : high; }
    };

    struct Sound {
        std::string label;
        AudioClip clip;
    };

    /// Throws AssetError when it is missing or damaged, or names a file that is not there.
    static Catalogue Read(const ShippedFiles& files);

    std::vector<Page> pages;
    std::vector<Sound> sounds;
};

}  // namespace quoffles
