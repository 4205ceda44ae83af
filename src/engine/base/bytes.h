#pragma once

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace quoffles {

/// Binary data. It shares its type with text, so files, ciphers and HTTP take either.
using Bytes = std::string;
using ByteView = std::string_view;

/// Data from outside does not have the form that it should.
class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

template <class T>
concept PackedNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

/// Reads little-endian data that it does not own. Reading past the end throws FormatError.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : m_Rest(bytes) {}

    template <PackedNumber T>
    T Read() {
        T value;
        std::memcpy(&value, ReadBytes(sizeof value).data(), sizeof value);
        return value;
    }

    ByteView ReadBytes(std::size_t count);
    /// A text led by its byte count in groups of 7 bits, lowest first, the high bit set in all but the last.
    std::string_view ReadText();

    std::size_t Remaining() const { return m_Rest.size(); }

private:
    ByteView m_Rest;
};

/// Writes what ByteReader reads.
class ByteWriter {
public:
    /// The width must be named: `Write<std::uint32_t>(count)`.
    template <PackedNumber T>
    void Write(std::type_identity_t<T> value) {
        WriteBytes({reinterpret_cast<const char*>(&value), sizeof value});
    }

    void WriteBytes(ByteView bytes) { m_Bytes += bytes; }
    void WriteText(std::string_view text);
    /// How many bytes WriteText takes for `text`.
    static std::size_t TextSize(std::string_view text);

    void Reserve(std::size_t size) { m_Bytes.reserve(size); }
    const Bytes& Written() const { return m_Bytes; }
    Bytes Take() && { return std::move(m_Bytes); }

private:
    Bytes m_Bytes;
};

}  // namespace quoffles
