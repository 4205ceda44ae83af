#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/calendar.h"

namespace quoffles {

/// Names the operation, the path and the system's reason.
class FileError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

enum class WriteMode {
    Truncate,  ///< The file holds the new bytes only.
    InPlace,   ///< From the start, keeping what a longer file holds beyond them.
    Append,
};

/// The files that the game writes. A Service that the host provides. Paths are whole ones, as DataPath
/// makes them, and every failure throws FileError.
///
/// A power cut may tear whatever was written to a file since its last Sync, and undo the creating,
/// renaming or removing of a file since the last Sync of its folder.
class Files {
public:
    explicit Files(std::string dataFolder) : m_DataFolder(std::move(dataFolder)) {}
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;
    virtual ~Files() = default;

    const std::string& DataFolder() const { return m_DataFolder; }
    /// The data folder, a slash and `name`. Check a name from outside with StaysInsideFolder first.
    std::string DataPath(std::string_view name) const;

    /// Whether a file, not a folder, is there. Throws when that cannot be told.
    virtual bool Exists(const std::string& path) = 0;
    virtual std::uint64_t Size(const std::string& path) = 0;
    /// When the file's contents were last written.
    virtual Timestamp LastWriteTime(const std::string& path) = 0;
    virtual Bytes Read(const std::string& path) = 0;
    /// The names of the files directly in `folder`, sorted; none when there is no such folder.
    virtual std::vector<std::string> List(const std::string& folder) = 0;

    /// Also makes the folders above it. One that is there already is fine.
    virtual void CreateFolder(const std::string& folder) = 0;
    /// Creates the file if need be, but not its folder.
    virtual void Write(const std::string& path, ByteView bytes, WriteMode mode) = 0;
    /// Returns once a file's contents, or a folder's list of names, are on the disk.
    virtual void Sync(const std::string& path) = 0;
    /// Takes the place of whatever is at `to` in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// A file that is not there is fine.
    virtual void Remove(const std::string& path) = 0;

    /// Nothing for a file that is not there; one that cannot be read still throws.
    std::optional<Bytes> ReadIfExists(const std::string& path);
    /// Writes, then syncs the file and, if it is new, its folder.
    void WriteAndSync(const std::string& path, ByteView bytes, WriteMode mode);
    /// Whatever happens, the file holds either its old contents or all of `bytes`. They are on the disk
    /// when this returns. Works through a file of the same name with ".tmp" added.
    void Replace(const std::string& path, ByteView bytes);
    /// Renames a file to "*.damaged", or "*.damaged2" and so on: never over one that was set aside before.
    void SetAside(const std::string& path);

private:
    std::string m_DataFolder;
};

/// False for a path with a ".." segment or a NUL, which could lead out of the folder that it is added to.
bool StaysInsideFolder(std::string_view relativePath);

/// The folder that holds `path`.
std::string FolderOf(std::string_view path);

}  // namespace quoffles
