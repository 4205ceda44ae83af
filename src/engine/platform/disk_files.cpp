/*
 * Carries out the Files operations through system calls and std::filesystem. Checked turns a
 * failed call into a std::system_error, and Attempt, which wraps each operation, turns that into a
 * FileError with the verb and the path. A descriptor lives in an OpenFile for a single operation,
 * so nothing stays open between calls.
 */
#include "engine/platform/disk_files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace quoffles {
namespace {

namespace fs = std::filesystem;

/// Runs `operation`, and turns the system's refusal into a FileError.
template <class Operation>
auto Attempt(std::string_view verb, const std::string& path, Operation operation) {
    // Errors of std::filesystem derive from std::system_error, so the one handler serves them too.
    // Other exceptions, such as std::bad_alloc, pass through unchanged.
    try {
        // The system would cut the path short there, and so act on another file.
        if (path.find('\0') != std::string::npos) {
            throw std::system_error(std::make_error_code(std::errc::invalid_argument));
        }
        return operation();
    } catch (const std::system_error& error) {
        throw FileError(fmt::format("Cannot {} {}: {}", verb, path, error.code().message()));
    }
}

/// Makes a system call, again if a signal interrupts it.
template <class Call>
auto Checked(Call call) {
    // `call` must return a negative number and set errno when it fails. Zero is a result like any
    // other.
    for (;;) {
        if (const auto result = call(); result >= 0) return result;
        if (errno != EINTR) throw std::system_error(errno, std::generic_category());
    }
}

// Owns one descriptor. After Close it is -1, which keeps the destructor from closing the same
// number again when another file may already have it.
class OpenFile {
public:
    // O_CLOEXEC keeps the descriptor from programs that the game starts. The process's umask
    // narrows the 0666 of a new file.
    OpenFile(const std::string& path, int flags)
        : m_Descriptor(Checked([&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); })) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (m_Descriptor >= 0) close(m_Descriptor);
    }

    Bytes ReadAll() const {
        Bytes bytes;
        std::array<char, 1 << 16> chunk;
        // A count of 0 is the end of the file. 100,000 bytes may arrive as 65,536, then 34,464,
        // then 0; shorter reads are fine as well.
        while (const auto count = Checked([&] { return read(m_Descriptor, chunk.data(), chunk.size()); })) {
            bytes.append(chunk.data(), count);
        }
        return bytes;
    }

    // The system may take only part of the bytes, so the rest is offered again until none is left.
    void WriteAll(ByteView bytes) const {
        while (!bytes.empty()) {
            bytes.remove_prefix(Checked([&] { return write(m_Descriptor, bytes.data(), bytes.size()); }));
        }
    }

    void Sync() const {
        // Some file systems cannot sync a folder. There is nothing more to wait for on those.
        Checked([&] { return fsync(m_Descriptor) == 0 || errno == EINVAL ? 0 : -1; });
    }

    /// A network file system may report a failed write only here, and then not again to a later Sync.
    void Close() {
        // The descriptor is gone even when a signal interrupts this, so it is never repeated.
        if (close(std::exchange(m_Descriptor, -1)) != 0 && errno != EINTR) {
            throw std::system_error(errno, std::generic_category());
        }
    }

private:
    int m_Descriptor;
};

}  // namespace

bool DiskFiles::Exists(const std::string& path) {
    return Attempt("look for", path, [&] { return fs::is_regular_file(path); });
}

std::uint64_t DiskFiles::Size(const std::string& path) {
    return Attempt("measure", path, [&] { return fs::file_size(path); });
}

Timestamp DiskFiles::LastWriteTime(const std::string& path) {
    return Attempt("date", path, [&] {
        // The file clock may count from another epoch than 1970, so the time is converted before
        // it is counted.
        const auto written = std::chrono::file_clock::to_sys(fs::last_write_time(path));
        return Timestamp{
            std::chrono::duration_cast<std::chrono::milliseconds>(written.time_since_epoch()).count()};
    });
}

Bytes DiskFiles::Read(const std::string& path) {
    return ReadDiskFile(path);
}

std::vector<std::string> DiskFiles::List(const std::string& folder) {
    return ListDiskFiles(folder);
}

void DiskFiles::CreateFolder(const std::string& folder) {
    Attempt("create", folder, [&] { fs::create_directories(folder); });
}

void DiskFiles::Write(const std::string& path, ByteView bytes, WriteMode mode) {
    // InPlace adds no flag: 3 bytes written to a file of 10 replace the first 3 and leave the
    // other 7.
    const int placement = mode == WriteMode::Truncate ? O_TRUNC : mode == WriteMode::Append ? O_APPEND : 0;
    Attempt("write", path, [&] {
        OpenFile file(path, O_WRONLY | O_CREAT | placement);
        file.WriteAll(bytes);
        // Closed by hand because the destructor ignores errors. It still closes the file when
        // WriteAll throws.
        file.Close();
    });
}

void DiskFiles::Sync(const std::string& path) {
    // Read-only, since a folder cannot be opened for writing. fsync covers what was written
    // through other descriptors too.
    Attempt("sync", path, [&] { OpenFile(path, O_RDONLY).Sync(); });
}

void DiskFiles::Rename(const std::string& from, const std::string& to) {
    // The joined text names both files in the error, and lets Attempt look for a NUL in both.
    Attempt("rename", from + " to " + to, [&] { fs::rename(from, to); });
}

void DiskFiles::Remove(const std::string& path) {
    Attempt("remove", path,
            [&] { Checked([&] { return unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : -1; }); });
}

Bytes ReadDiskFile(const std::string& path) {
    return Attempt("read", path, [&] { return OpenFile(path, O_RDONLY).ReadAll(); });
}

std::vector<std::string> ListDiskFiles(const std::string& folder) {
    return Attempt("list", folder, [&] {
        std::vector<std::string> names;
        // The iterator would throw for a missing folder.
        if (!fs::exists(folder)) return names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            // Follows symbolic links, so a link to a regular file is listed under the link's own
            // name.
            if (entry.is_regular_file()) names.push_back(entry.path().filename());
        }
        std::ranges::sort(names);
        return names;
    });
}

}  // namespace quoffles
