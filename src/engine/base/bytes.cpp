/*
 * Reads and writes packed bytes, where a text's length takes one byte for every 7 bits it needs.
 */
#include "engine/base/bytes.h"

#include <cstdint>

namespace quoffles {
namespace {

constexpr std::uint8_t kMoreFollows = 0x80;

}  // namespace

ByteView ByteReader::ReadBytes(std::size_t count) {
    if (count > m_Rest.size()) throw FormatError("The data ends too soon");
    const ByteView bytes = m_Rest.substr(0, count);
    m_Rest.remove_prefix(count);
    return bytes;
}

std::string_view ByteReader::ReadText() {
    std::uint64_t count = 0;
    // The shift runs from 0 to 28, so a length has five groups at most.
    for (int shift = 0; shift < 32; shift += 7) {
        const auto group = Read<std::uint8_t>();
        count |= static_cast<std::uint64_t>(group & ~kMoreFollows) << shift;
        if (!(group & kMoreFollows)) return ReadBytes(count);
    }
    throw FormatError("The length of a text is malformed");
}

void ByteWriter::WriteText(std::string_view text) {
    std::size_t count = text.size();
    // The cast keeps the low 8 bits, the top one set as the marker: 300 becomes 0xAC, then 0x02.
    for (; count >= kMoreFollows; count >>= 7) m_Bytes += static_cast<char>(count | kMoreFollows);
    m_Bytes += static_cast<char>(count);
    m_Bytes += text;
}

std::size_t ByteWriter::TextSize(std::string_view text) {
    std::size_t groups = 1;
    for (std::size_t count = text.size(); count >= kMoreFollows; count >>= 7) ++groups;
    return groups + text.size();
}

}  // namespace quoffles
