#pragma once

#include <array>
#include <compare>
#include <cstdint>

#include "engine/base/bytes.h"

namespace quoffles {

/// A 128-bit identifier; all zeros by default. Random::NewGuid makes fresh ones.
class Guid {
public:
    static constexpr std::size_t kSize = 16;

    /// The usual form, "00112233-4455-6677-8899-aabbccddeeff". Parse throws FormatError.
    static Guid Parse(std::string_view text);
    std::string ToString() const;

    /// The order in which files and BSON keep the bytes: that of the text, but with each of the first
    /// three groups reversed. FromStorage throws FormatError unless it is given 16 bytes.
    static Guid FromStorage(ByteView bytes);
    Bytes ToStorage() const;

    auto operator<=>(const Guid&) const = default;

private:
    std::array<std::uint8_t, kSize> m_Storage{};
};

}  // namespace quoffles
