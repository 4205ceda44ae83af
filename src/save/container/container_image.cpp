#include "save/container/container_image.h"

#include <cstdint>
#include <utility>

#include "engine/data/crypto.h"

namespace quoffles::FS {
namespace {

void WriteCount(ByteWriter& writer, std::size_t count) {
    if (!std::in_range<std::int32_t>(count)) throw std::length_error("The save is too large");
    writer.Write<std::int32_t>(static_cast<std::int32_t>(count));
}

void WriteBlock(ByteWriter& writer, ByteView bytes) {
    WriteCount(writer, bytes.size());
    writer.WriteBytes(bytes);
}

ByteView ReadBlock(ByteReader& reader) {
    return reader.ReadBytes(reader.Read<std::uint32_t>());
}

}  // namespace

Bytes EncodeImage(const Entries& entries) {
    ByteWriter payload;
    WriteCount(payload, entries.size());
    for (const auto& [path, file] : entries) {
        const std::optional<Bytes>& data = file.Data();
        if (!data) throw std::logic_error("Nothing was ever written to " + path);
        payload.WriteText(path);
        WriteBlock(payload, *data);
    }

    ByteWriter image;
    WriteBlock(image, payload.Written());
    image.Write<std::uint32_t>(Crc32(payload.Written()));
    return image.Written();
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
    return {std::move(entries), file.size() - image.Remaining()};
}

}  // namespace quoffles::FS
