/*
 * Keeps an identifier in storage order and swaps bytes only when text is read or written; both
 * directions share one swap, which is its own inverse.
 */
#include "engine/data/guid.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/data/encoding.h"

namespace quoffles {
namespace {

/// Turns the order of the text into that of storage, and back.
Bytes ReverseGroups(Bytes bytes) {
    for (const auto& [begin, end] : {std::pair{0, 4}, {4, 6}, {6, 8}}) {
        std::reverse(bytes.begin() + begin, bytes.begin() + end);
    }
    return bytes;
}

}  // namespace

Guid Guid::Parse(std::string_view text) {
    if (const auto bytes = FromHex(ReplaceAll(text, "-", "")); bytes && bytes->size() == kSize) {
        const Guid id = FromStorage(ReverseGroups(*bytes));
        // Decoding ignored the dashes, so writing the result again and comparing checks their
        // places; upper-case digits still pass.
        if (EqualsIgnoringCase(id.ToString(), text)) return id;
    }
    throw FormatError("An identifier needs hexadecimal digits in groups of 8-4-4-4-12");
}

std::string Guid::ToString() const {
    std::string text = ToHex(ReverseGroups(ToStorage()));
    // Goes from left to right, since each place counts the dashes already inserted before it.
    for (const std::size_t dash : {8, 13, 18, 23}) text.insert(dash, 1, '-');
    return text;
}

Guid Guid::FromStorage(ByteView bytes) {
    if (bytes.size() != kSize) throw FormatError("An identifier needs 16 bytes");
    Guid id;
    std::ranges::copy(bytes, id.m_Storage.begin());
    return id;
}

Bytes Guid::ToStorage() const {
    return {m_Storage.begin(), m_Storage.end()};
}

}  // namespace quoffles
