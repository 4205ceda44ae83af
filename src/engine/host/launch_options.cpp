/*
 * Parses a window size and refuses one out of range instead of adjusting it.
 */
#include "engine/host/launch_options.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/text.h"

namespace quoffles {

Vec2i ParseWindowSize(std::string_view text) {
    if (const auto sides = Split(text, "x"); sides.size() == 2) {
        const Vec2i size(ParseNumber<int>(sides[0]).value_or(0), ParseNumber<int>(sides[1]).value_or(0));
        // "1280x100" clamps to 1280x200, which differs, so it is refused; an unreadable side
        // counts as 0 and fails likewise.
        if (size == glm::clamp(size, kShortestWindowSide, kLongestWindowSide)) return size;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is no size: give WxH, each from {} to {}", text,
                                            kShortestWindowSide, kLongestWindowSide));
}

}  // namespace quoffles
