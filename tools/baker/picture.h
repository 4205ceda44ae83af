#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/baker/outline.h"
#include "tools/baker/sources.h"

namespace quoffles::baker {

/// Pixels of the high quality to one art pixel, which is one unit of an SVG file.
inline constexpr int kHighDensity = 2;
/// The longest side that a picture can have, in art pixels.
inline constexpr int kLargestPicture = 2040;

/// The measures of a picture, in art pixels from its upper left corner.
struct PictureShape {
    Vec2i size{};
    Box content;  ///< What is left after trimming.
    Vec2 pivot{};
    std::array<float, 4> border{};  ///< Left, top, right, bottom.
    std::vector<Polygon> outline;   ///< Clockwise.
    glm::bvec2 tile{false};
};

/// A rendered source.
struct Picture {
    Source source;
    std::string key;  ///< Changes with the picture.
    PictureShape shape;
    fs::path png;  ///< The content, at the high density.
};

/// Renders every SVG file below `root` that is not in the cache already.
std::vector<Picture> BakePictures(const fs::path& root, Workspace& workspace);

}  // namespace quoffles::baker
