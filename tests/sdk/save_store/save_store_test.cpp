/*
 * Builds the images, headers and sets on the device that the save store tests start from, and
 * reads a file's content back for comparison. Image writes the format by hand rather than through
 * the store, so saving and parsing are checked against it.
 */
#include "tests/sdk/save_store/save_store_test.h"

#include "engine/base/log.h"

namespace quoffles {

Bytes SaveStoreTest::Image(const std::vector<std::pair<std::string, Bytes>>& files) {
    ByteWriter writer;
    writer.Write<std::uint32_t>(static_cast<std::uint32_t>(files.size()));
    for (const auto& [path, content] : files) {
        writer.WriteText(path);
        writer.Write<std::uint32_t>(static_cast<std::uint32_t>(content.size()));
        writer.WriteBytes(content);
    }
    return std::move(writer).Take();
}

SaveStoreTest::FSMeta SaveStoreTest::Meta(std::string id, std::string socialId, std::int64_t progress) {
    return {.Id = Guid::Parse(id),
            .DeviceId = Corvane::DeviceId(),
            .SocialId = std::move(socialId),
            .Progress = progress,
            .Version = FSMeta::FS_VERSION,
            .Flags = 0};
}

void SaveStoreTest::WriteSet(const FSMeta& meta, const Bytes& content) {
    Filesystem fs(meta);
    // An ASSERT that fails here returns from WriteSet alone; the calling test runs on.
    ASSERT_TRUE(fs.Begin());
    fs.Create("f")->Write(content);
    ASSERT_TRUE(fs.End());
}

Bytes SaveStoreTest::Content(CVStorage::FilesystemBase& fs) {
    const Handle<CVStorage::File> file = fs.Load("f");
    // The marker tells a missing file, or one without data, from an empty one.
    return file && file->Data() ? *file->Data() : "<none>";
}

}  // namespace quoffles
