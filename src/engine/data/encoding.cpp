/*
 * Turns bytes into hexadecimal, Base64 and percent-encoded text, and the first two back into
 * bytes. The decoders check the length first and give up at the first wrong digit, so no partial
 * result gets out. Both URL escapers share one loop and differ in which bytes they leave alone and
 * in the case of the digits.
 */
#include "engine/data/encoding.h"

#include <charconv>
#include <cstdint>

#include "engine/base/text.h"

namespace quoffles {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Escapes each byte for which `isPlain` is false, as "%" and what `digits` makes of it.
std::string PercentEncode(std::string_view text, bool (*isPlain)(char), std::string (*digits)(ByteView)) {
    std::string escaped;
    for (const char byte : text) {
        if (isPlain(byte)) {
            escaped += byte;
        } else {
            escaped += '%' + digits({&byte, 1});
        }
    }
    return escaped;
}

}  // namespace

std::string ToHex(ByteView bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The loop variable is unsigned, since a negative char would shift to an index outside the
    // digits.
    for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return text;
}

std::optional<Bytes> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes bytes;
    for (; !text.empty(); text.remove_prefix(2)) {
        std::uint8_t byte = 0;
        const char* end = text.data() + 2;
        // A pair such as "4g" stops the parser after one digit, so reaching the end proves that
        // both were hexadecimal.
        if (std::from_chars(text.data(), end, byte, 16).ptr != end) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string ToBase64(ByteView bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (count += 8; count >= 6; count -= 6) text += kBase64Digits[bits >> (count - 6) & 0x3F];
    }
    // Fills the last digit with zero bits on the right: the byte 0x4D gives "T" and leaves the
    // bits 01, which become 16, "Q", and the text ends as "TQ==".
    if (count > 0) text += kBase64Digits[bits << (6 - count) & 0x3F];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Takes off two signs at most; a third stays and fails the digit lookup.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    Bytes bytes;
    std::size_t bits = 0;
    int count = 0;
    for (const char digit : text) {
        const std::size_t value = kBase64Digits.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | value;
        for (count += 6; count >= 8; count -= 8) bytes += static_cast<char>(bits >> (count - 8));
    }
    return bytes;
}

std::string EscapeUrl(std::string_view text) {
    const auto isUnreserved = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               Contains("-._~", {&c, 1});
    };
    return PercentEncode(text, isUnreserved, [](ByteView byte) { return ToUpper(ToHex(byte)); });
}

std::string EscapeQueryValue(std::string_view text) {
    const auto isPlain = [](char c) {
        return c >= ' ' && c <= '~' && !Contains(R"(@&;:<>=?"'/\!#%+$,{}|^[]`)", {&c, 1});
    };
    // The blank is replaced only after the escaping; a real "+" is "%2b" by then, so the two stay
    // distinct.
    return ReplaceAll(PercentEncode(text, isPlain, ToHex), " ", "+");
}

}  // namespace quoffles
