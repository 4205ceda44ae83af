/*
 * Parses the integer that the text forms share.
 */
#include "core/values/text_forms.h"

#include <fmt/core.h>

#include "engine/base/bytes.h"

namespace quoffles {

int ParseInteger(std::string_view text) {
    std::string_view number = Trim(text);
    // "+7" loses its plus; "+-7" keeps it, or it would read as -7.
    if (number.starts_with('+') && !number.starts_with("+-")) number.remove_prefix(1);
    if (const auto value = ParseNumber<int>(number)) return *value;
    throw FormatError(fmt::format("'{}' is not a whole number of 32 bits", text));
}

}  // namespace quoffles
