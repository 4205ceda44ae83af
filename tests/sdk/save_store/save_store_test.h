#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/save_store/filesystem.h"
#include "sdk/save_store/storage.h"
#include "tests/sdk/backend/backend_test.h"

namespace quoffles {

/// The SDK's save store on the test's data folder and backend.
class SaveStoreTest : public BackendTest {
protected:
    using Filesystem = CVStorage::Filesystem;
    using FSMeta = CVStorage::FSMeta;

    /// A file set that keeps its saved images in memory.
    class RecordingSet final : public CVStorage::FilesystemBase {
    public:
        explicit RecordingSet(FSMeta meta = {}) : FilesystemBase(std::move(meta)) {}
        std::vector<Bytes> saves;

    protected:
        void SaveData(const Bytes& image, bool) override { saves.push_back(image); }
    };

    /// The image of files given as path and content, in that order.
    static Bytes Image(const std::vector<std::pair<std::string, Bytes>>& files);

    /// A header of this device.
    static FSMeta Meta(std::string id, std::string socialId, std::int64_t progress);
    /// Writes a file set of that header holding "f" = `content` to the device, as a save does.
    static void WriteSet(const FSMeta& meta, const Bytes& content = "state");
    /// What file "f" of `fs` holds.
    static Bytes Content(CVStorage::FilesystemBase& fs);
    static std::string PathOf(std::string_view name) {
        return Filesystem::DirectoryFullPath() + "/" + std::string(name);
    }

    static constexpr std::string_view kA = "00000000-0000-0000-0000-0000000000aa";
    static constexpr std::string_view kB = "00000000-0000-0000-0000-0000000000bb";
};

}  // namespace quoffles
