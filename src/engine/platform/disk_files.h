#pragma once

#include "engine/platform/files.h"

namespace quoffles {

/// The real file system. Safe on any thread. It does not create the data folder by itself.
class DiskFiles final : public Files {
public:
    using Files::Files;

    bool Exists(const std::string& path) override;
    std::uint64_t Size(const std::string& path) override;
    Timestamp LastWriteTime(const std::string& path) override;
    Bytes Read(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder) override;
    void CreateFolder(const std::string& folder) override;
    void Write(const std::string& path, ByteView bytes, WriteMode mode) override;
    void Sync(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
};

/// Reads a file wherever it lies, such as one named on the command line. Throws FileError.
Bytes ReadDiskFile(const std::string& path);
/// Like Files::List, wherever the folder lies.
std::vector<std::string> ListDiskFiles(const std::string& folder);

}  // namespace quoffles
