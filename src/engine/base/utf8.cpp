/*
 * Converts between UTF-8 and code points one character at a time. Decoding always advances by at
 * least one byte on non-empty text, so loops that run until the text is empty come to an end.
 * Encoding replaces what is no character, so its output is well-formed.
 */
#include "engine/base/utf8.h"

#include <bit>

namespace quoffles {
namespace {

/// The first code point that needs 2, 3 and 4 bytes, by that number.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

// Surrogates, U+D800 to U+DFFF, are no characters in UTF-8.
constexpr bool IsCharacter(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead byte is taken before the checks, so a failure uses up one byte and the next
    // call starts at the following one. A cut-off E2 82 therefore gives two replacement
    // characters.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading ones of the lead byte give the length: 0xE2 has three. A stray continuation byte
    // has one and is refused.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > 4 || text.size() < length - 1) return kReplacementCharacter;
    char32_t codePoint = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms: C0 80 decodes to 0, which needs only one byte.
    if (codePoint < kFirstOfLength[length] || !IsCharacter(codePoint)) return kReplacementCharacter;
    text.remove_prefix(length - 1);
    return codePoint;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    if (!IsCharacter(codePoint)) codePoint = kReplacementCharacter;
    int length = 4;
    while (codePoint < kFirstOfLength[length]) --length;

    // The cast below keeps the low byte: for three bytes 0xFF00 >> 3 is 0x1FE0, leaving 0xE0.
    // U+20AC thus becomes E2 82 AC.
    const char32_t lengthMark = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(lengthMark | codePoint >> 6 * (length - 1));
    // Starts below zero for a single byte, and so adds nothing.
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
        text += static_cast<char>(0x80 | (codePoint >> shift & 0x3F));
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) AppendUtf8(text, codePoint);
    return text;
}

std::string RepairUtf8(std::string_view text) {
    // Well-formed text comes back unchanged.
    return EncodeUtf8(DecodeUtf8(text));
}

}  // namespace quoffles
