#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/text.h"
#include "save/container/file.h"

// The container as bytes. All numbers are 32 bits wide and little-endian:
//
//     image   = length of the payload, payload, CRC-32 of the payload
//     payload = number of entries, then for each: path (ByteWriter::WriteText), length of the data, data
//
// Files are rewritten in place, so the end of an older, longer image may follow.

namespace quoffles::FS {

using Entries = std::unordered_map<std::string, File, TextHash, std::equal_to<>>;

class ChecksumError : public FormatError {
public:
    ChecksumError() : FormatError("The checksum does not match") {}
};

/// The committed contents. Throws for an entry that has none, and for more than the lengths can hold.
Bytes EncodeImage(const Entries& entries);

struct DecodedImage {
    Entries entries;
    std::size_t size;  ///< How much of the file the image takes.
};

/// Throws ChecksumError, or FormatError for bytes that end too soon or are malformed.
DecodedImage DecodeImage(ByteView file);

}  // namespace quoffles::FS
