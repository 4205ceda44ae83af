#pragma once

#include <string_view>
#include <vector>

#include "engine/base/text.h"

// What the text forms of amounts, prices and durations have in common.

namespace quoffles {

/// A decimal int, with white space around it and a sign allowed. Throws FormatError.
int ParseInteger(std::string_view text);

/// Reads each piece between semicolons, also an empty one, with `T::Parse`.
template <class T>
std::vector<T> ParseList(std::string_view text) {
    std::vector<T> values;
    for (const std::string& piece : Split(text, ";")) values.push_back(T::Parse(piece));
    return values;
}

}  // namespace quoffles
