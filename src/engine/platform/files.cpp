/*
 * Builds the compound operations from the virtual ones, in an order that survives a power cut, and
 * holds the helpers for paths.
 */
#include "engine/platform/files.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/text.h"

namespace quoffles {

std::string Files::DataPath(std::string_view name) const {
    return fmt::format("{}/{}", m_DataFolder, name);
}

std::optional<Bytes> Files::ReadIfExists(const std::string& path) {
    if (!Exists(path)) return std::nullopt;
    return Read(path);
}

void Files::WriteAndSync(const std::string& path, ByteView bytes, WriteMode mode) {
    // Must be asked before Write, which creates the file.
    const bool isNew = !Exists(path);
    Write(path, bytes, mode);
    Sync(path);
    if (isNew) Sync(FolderOf(path));
}

void Files::Replace(const std::string& path, ByteView bytes) {
    const std::string draft = path + ".tmp";
    Write(draft, bytes, WriteMode::Truncate);
    // Without this, a power cut after the rename could leave torn contents under the real name.
    Sync(draft);
    Rename(draft, path);
    Sync(FolderOf(path));
}

void Files::SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // With ".damaged" and ".damaged2" taken, this stops at ".damaged3".
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
    Rename(path, aside);
    Sync(FolderOf(path));
}

bool StaysInsideFolder(std::string_view relativePath) {
    // Compares whole segments: "a/../b" is refused, "a..b" is not.
    return relativePath.find('\0') == std::string_view::npos &&
           std::ranges::count(Split(relativePath, "/"), "..") == 0;
}

std::string FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    // Keeps the root's slash: "/a/b" gives "/a", and "/a" gives "/".
    return std::string(path.substr(0, std::max<std::size_t>(slash, 1)));
}

}  // namespace quoffles
