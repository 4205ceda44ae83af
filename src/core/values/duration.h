#pragma once

#include <string_view>

namespace quoffles::Utils {

/// The seconds in a text such as "1H;30M": numbers with D, H, M, S or no letter, summed. An empty text
/// is 0. Throws FormatError.
int ParseTime(std::string_view text);

}  // namespace quoffles::Utils
