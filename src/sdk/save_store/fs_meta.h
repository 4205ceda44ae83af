#pragma once

#include <cstdint>
#include <string>

#include "engine/base/bytes.h"
#include "engine/data/guid.h"

namespace quoffles::CVStorage {

/// The header of a file set: which set it is, whose, and how far the game had come.
struct FSMeta {
    static constexpr std::uint32_t FS_VERSION = 1;
    /// Bit 0 of Flags: the payload behind the header is encrypted.
    static constexpr std::uint8_t FlagMask = 0x01;

    Guid Id;
    std::string DeviceId;  ///< Empty when none.
    std::string SocialId;  ///< Empty when none.
    /// A transaction's end never lowers it; a reset sets it to 0.
    std::int64_t Progress = 0;
    std::uint32_t Version = FS_VERSION;
    std::uint8_t Flags = 0;

    bool FullyCrypted() const { return (Flags & FlagMask) != 0; }

    /// The fields in the order of the file. Read throws FormatError when they are cut short.
    static FSMeta Read(ByteReader& reader);
    void Write(ByteWriter& writer) const;

    /// "id='…',device_id='…',social_id='…',progress=…".
    std::string ToString() const;

    bool operator==(const FSMeta&) const = default;
};

}  // namespace quoffles::CVStorage
