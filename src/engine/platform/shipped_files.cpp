/*
 * Turns names into paths below one folder and leaves reading and listing to the disk helpers. Read
 * and List go through Path, which throws for a name that leads outside, while Exists answers false
 * for one.
 */
#include "engine/platform/shipped_files.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/platform/disk_files.h"

namespace quoffles {

// The first parent_path drops the program's name and the second its folder: /opt/q/bin/game gives
// /opt/q/share/quoffles.
ShippedFiles::ShippedFiles()
    : m_Folder(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
               "share/quoffles") {}

bool ShippedFiles::Exists(std::string_view name) const {
    std::error_code ignored;
    return StaysInsideFolder(name) && std::filesystem::is_regular_file(Path(name), ignored);
}

Bytes ShippedFiles::Read(std::string_view name) const {
    return ReadDiskFile(Path(name));
}

std::vector<std::string> ShippedFiles::List(std::string_view folder) const {
    return ListDiskFiles(Path(folder));
}

std::string ShippedFiles::Path(std::string_view name) const {
    if (!StaysInsideFolder(name)) throw FileError(fmt::format("{} is none of the game's files", name));
    return fmt::format("{}/{}", m_Folder, name);
}

}  // namespace quoffles
