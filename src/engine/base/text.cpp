/*
 * Splits, joins, trims and changes the case of UTF-8 text. Case work decodes one character at a
 * time and looks it up in a small table of ranges, which serves both directions. Replacing is a
 * split followed by a join.
 */
#include "engine/base/text.h"

#include "engine/base/utf8.h"

namespace quoffles {
namespace {

/// A run of capitals whose small letters lie `distance` further on.
struct Capitals {
    char32_t first;
    char32_t last;
    char32_t distance;
};

// The Latin-1 range is in two parts because the multiplication sign lies between Ö and Ø, and the
// division sign between their small letters.
constexpr Capitals kCapitals[] = {
    {U'A', U'Z', 0x20}, {U'À', U'Ö', 0x20}, {U'Ø', U'Þ', 0x20}, {U'Ѐ', U'Џ', 0x50}, {U'А', U'Я', 0x20},
};

char32_t Small(char32_t letter) {
    for (const auto& [first, last, distance] : kCapitals) {
        if (letter >= first && letter <= last) return letter + distance;
    }
    return letter;
}

char32_t Capital(char32_t letter) {
    for (const auto& [first, last, distance] : kCapitals) {
        // Tests the range moved to the small letters: я, U+044F, lies in U+0430 to U+044F and
        // becomes U+042F. Letters without an entry, such as ß, stay as they are.
        if (letter >= first + distance && letter <= last + distance) return letter - distance;
    }
    return letter;
}

std::string MapLetters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string mapped;
    // Mapped letters keep their encoded length; only ill-formed bytes make the result longer.
    mapped.reserve(text.size());
    while (!text.empty()) AppendUtf8(mapped, map(TakeCodePoint(text)));
    return mapped;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    std::vector<std::string> pieces;
    for (;;) {
        // An empty separator would be found at position 0 forever, so the whole text becomes the
        // single piece.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        // Splitting "a,,b" at "," gives "a", "" and "b", or just "a" and "b" with Drop. An empty
        // text gives one empty piece with Keep and none with Drop.
        if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compares addresses, as an empty `joined` does not prove this is the first piece: "" and
        // "a" must give ",a".
        if (&piece != pieces.data()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    // The result points into `text` and must not outlive its characters.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Relies on Split keeping empty pieces: "aXXb" splits into "a", "" and "b", and joining with
    // "-" gives "a--b".
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    return MapLetters(text, Small);
}

std::string ToUpper(std::string_view text) {
    return MapLetters(text, Capital);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        if (Small(TakeCodePoint(a)) != Small(TakeCodePoint(b))) return false;
    }
    // If only one text has run out, it is a mere prefix of the other.
    return a.empty() && b.empty();
}

}  // namespace quoffles
