#pragma once

#include <string>
#include <string_view>

namespace quoffles::Utils {

/// The path under which the save container holds a feature's text.
inline std::string ToSavePath(std::string_view fileName) {
    return std::string("save/").append(fileName);
}

}  // namespace quoffles::Utils
