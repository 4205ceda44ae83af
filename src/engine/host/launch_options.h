#pragma once

#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace quoffles {

/// What the game's flags say.
struct LaunchOptions {
    std::string dataDir;  ///< Empty leaves the choice to the host, which fills it in before the game starts.
    std::string configFile;  ///< Empty without `--config`.
    Vec2i size{1280, 720};
    bool fullscreen = false;
    bool mute = false;
    std::string link;  ///< A link of the game's own scheme that it is launched with; empty for none.
};

inline constexpr int kShortestWindowSide = 200;
inline constexpr int kLongestWindowSide = 8192;

/// From a text such as "1280x720". Throws for any other, and for a size that no window can have.
Vec2i ParseWindowSize(std::string_view text);

}  // namespace quoffles
