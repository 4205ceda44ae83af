/*
 * Turns the entries into one checksummed image and back. EncodeImage measures everything in a
 * first pass and writes in a second, while DecodeImage compares the CRC before it parses any
 * entry, so damaged contents yield an exception and no entries.
 */
#include "save/container/container_image.h"

#include <cstdint>
#include <utility>

#include "engine/data/crypto.h"

namespace quoffles::FS {
namespace {

constexpr std::size_t kNumberSize = 4;

void WriteCount(ByteWriter& writer, std::size_t count) {
    if (!std::in_range<std::int32_t>(count)) throw std::length_error("The save is too large");
    writer.Write<std::int32_t>(static_cast<std::int32_t>(count));
}

ByteView ReadBlock(ByteReader& reader) {
    return reader.ReadBytes(reader.Read<std::uint32_t>());
}

}  // namespace

// The image runs to megabytes and is built within a frame, so it is laid out once, where it stays.
Bytes EncodeImage(const Entries& entries) {
    // With no entries the payload is only its count, 4 bytes, and the image takes 4 + 4 + 4 = 12.
    std::size_t payloadSize = kNumberSize;
    for (const auto& [path, file] : entries) {
        if (!file.Data()) throw std::logic_error("Nothing was ever written to " + path);
        payloadSize += ByteWriter::TextSize(path) + kNumberSize + file.Data()->size();
    }

    ByteWriter image;
    image.Reserve(kNumberSize + payloadSize + kNumberSize);
    WriteCount(image, payloadSize);
    WriteCount(image, entries.size());
    for (const auto& [path, file] : entries) {
        image.WriteText(path);
        WriteCount(image, file.Data()->size());
        image.WriteBytes(*file.Data());
    }
    // Skips the length in front, because DecodeImage computes the checksum over the payload alone.
    image.Write<std::uint32_t>(Crc32(ByteView(image.Written()).substr(kNumberSize)));
    return std::move(image).Take();
}

DecodedImage DecodeImage(ByteView file) {
    ByteReader image(file);
    const ByteView payloadBytes = ReadBlock(image);
    if (image.Read<std::uint32_t>() != Crc32(payloadBytes)) throw ChecksumError();

    ByteReader payload(payloadBytes);
    Entries entries;
    for (auto count = payload.Read<std::uint32_t>(); count > 0; --count) {
        const std::string path(payload.ReadText());
        entries.erase(path);  // Of two with one path, the later holds.
        entries.try_emplace(path, path, Bytes(ReadBlock(payload)));
    }
    // A 100-byte image in a file of 130 bytes leaves 30 remaining, so the size is 100 and ReadFile
    // cuts off the old tail.
    return {std::move(entries), file.size() - image.Remaining()};
}

}  // namespace quoffles::FS
