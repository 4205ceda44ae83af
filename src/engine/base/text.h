#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Texts are UTF-8. Nothing here depends on the process's locale.

namespace quoffles {

enum class EmptyPieces { Keep, Drop };

std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Without the ASCII white space at either end.
std::string_view Trim(std::string_view text);

/// Empty, or nothing but white space.
inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

/// Replacements are not searched again. An empty `from` matches nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// These know the ASCII, Latin-1 and Cyrillic letters.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The spelling that analytics events use.
inline std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

/// The whole of `text` as a decimal number that fits a `T`: no blanks, no plus sign, nothing infinite.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

/// Lets an unordered container with string keys be searched by string_view, beside std::equal_to<>.
struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

}  // namespace quoffles
