#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/baker/outline.h"

namespace quoffles::baker {

/// What the attributes of an SVG file's root element say about its sprite. See docs/assets.md.
struct Annotation {
    std::optional<Box> viewBox;
    std::optional<Vec2> pivot;
    std::array<float, 4> border{};  ///< Left, top, right, bottom.
    std::optional<std::vector<Polygon>> outline;
    glm::bvec2 tile{false};

    /// Stretching and repeating need every edge where it was drawn.
    bool MayBeTrimmed() const { return border == std::array<float, 4>{} && !tile.x && !tile.y; }
};

/// Throws on an attribute that makes no sense.
Annotation ReadAnnotation(std::string_view svg);

}  // namespace quoffles::baker
