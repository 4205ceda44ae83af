/*
 * Converts the header of a file set to and from bytes, and to a line of text.
 */
#include "sdk/save_store/fs_meta.h"

#include <fmt/core.h>

#include "sdk/facade/guid_ext.h"

namespace quoffles::CVStorage {

FSMeta FSMeta::Read(ByteReader& reader) {
    FSMeta meta;
    // The bytes carry no field names, so order and widths must match Write exactly: the id in
    // Guid::kSize bytes, two texts, then 8, 4 and 1 bytes for progress, version and flags.
    meta.Id = Guid::FromStorage(reader.ReadBytes(Guid::kSize));
    meta.DeviceId = std::string(reader.ReadText());
    meta.SocialId = std::string(reader.ReadText());
    meta.Progress = reader.Read<std::int64_t>();
    meta.Version = reader.Read<std::uint32_t>();
    meta.Flags = reader.Read<std::uint8_t>();
    return meta;
}

void FSMeta::Write(ByteWriter& writer) const {
    writer.WriteBytes(Id.ToStorage());
    writer.WriteText(DeviceId);
    writer.WriteText(SocialId);
    writer.Write<std::int64_t>(Progress);
    writer.Write<std::uint32_t>(Version);
    writer.Write<std::uint8_t>(Flags);
}

std::string FSMeta::ToString() const {
    return fmt::format("id='{0}',device_id='{1}',social_id='{2}',progress={3}", GuidExt::Stringify(Id),
                       DeviceId, SocialId, Progress);
}

}  // namespace quoffles::CVStorage
