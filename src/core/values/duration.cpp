/*
 * Adds up the pieces of a time text in 64 bits and returns the sum as an int.
 */
#include "core/values/duration.h"

#include <cstdint>
#include <utility>

#include <fmt/core.h>

#include "core/values/text_forms.h"
#include "engine/base/bytes.h"

namespace quoffles::Utils {
namespace {

constexpr std::pair<char, std::int64_t> kUnits[] = {{'M', 60}, {'H', 3'600}, {'D', 86'400}, {'S', 1}};

std::int64_t PieceSeconds(std::string_view piece) {
    for (const auto& [letter, seconds] : kUnits) {
        // "1H;30M" gives 1 * 3600 and 30 * 60, so 5400 in all.
        if (piece.ends_with(letter)) return ParseInteger(piece.substr(0, piece.size() - 1)) * seconds;
    }
    return ParseInteger(piece);
}

}  // namespace

int ParseTime(std::string_view text) {
    std::int64_t seconds = 0;
    for (const std::string& piece : Split(text, ";", EmptyPieces::Drop)) {
        seconds += PieceSeconds(piece);
        // Without this test the cast below would silently cut a sum that int can't hold.
        if (!std::in_range<int>(seconds)) throw FormatError(fmt::format("'{}' is too long a time", text));
    }
    return static_cast<int>(seconds);
}

}  // namespace quoffles::Utils
