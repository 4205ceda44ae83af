/*
 * Keeps the version announcements on disk, and both reading and writing first check the name
 * against a fixed list.
 */
#include "server/versions/version_files.h"

#include <algorithm>

namespace quoffles::server {

std::string VersionFiles::Read(std::string_view name) {
    return m_Files.ReadIfExists(PathOf(name)).value_or(R"({"current":"0.0","supported":"0.0"})");
}

void VersionFiles::Write(std::string_view name, std::string_view text) {
    // Worked out before anything is made, so a refused name throws without leaving a folder
    // behind.
    const std::string path = PathOf(name);
    m_Files.CreateFolder(m_Files.DataFolder());
    m_Files.Replace(path, text);
}

std::string VersionFiles::PathOf(std::string_view name) const {
    if (std::ranges::find(kNames, name) == kNames.end())
        throw std::invalid_argument("There is no such version file");
    return m_Files.DataPath(name);
}

}  // namespace quoffles::server
