/*
 * Makes a folder with a unique name under the system's temporary folder and deletes it with the
 * object.
 */
#include "tests/support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/disk_files.h"

namespace quoffles {

TempFolder::TempFolder() : m_Path(std::filesystem::temp_directory_path() / "quoffles-XXXXXX") {
    // mkdtemp writes the real name over the X's in m_Path itself.
    if (!mkdtemp(m_Path.data())) throw std::system_error(errno, std::generic_category(), m_Path);
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::string TempFolder::Put(std::string_view name, std::string_view bytes) const {
    const std::string path = Path(name);
    DiskFiles files(m_Path);
    files.CreateFolder(FolderOf(path));
    files.Write(path, bytes, WriteMode::Truncate);
    return path;
}

}  // namespace quoffles
