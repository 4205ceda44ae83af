/*
 * Works out the default save folder and holds an exclusive lock on a file inside the chosen one
 * for as long as the object lives. The constructor either ends with the lock held or throws.
 */
#include "engine/host/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quoffles {
namespace {

/// The rules for base directories have a relative or empty value count as unset.
std::filesystem::path AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    // A value such as "saves" gives an empty path, just as an unset variable does, and DefaultPath
    // moves on to its next choice.
    return value && value[0] == '/' ? value : "";
}

}  // namespace

std::string DataFolder::DefaultPath() {
    if (const auto data = AbsolutePathIn("XDG_DATA_HOME"); !data.empty()) return data / "quoffles";
    if (const auto home = AbsolutePathIn("HOME"); !home.empty()) return home / ".local/share/quoffles";
    throw std::runtime_error("There is no home folder to save in; name one with --data-dir");
}

DataFolder::DataFolder(const std::string& path) : m_Path(std::filesystem::absolute(path)) {
    const std::string unwritable = "Cannot write to the data folder " + m_Path;
    std::error_code error;
    // A folder that already exists is no error here, so the access check below still has to prove
    // that it is usable.
    std::filesystem::create_directories(m_Path, error);
    if (error) throw std::system_error(error, unwritable);
    if (access(m_Path.c_str(), R_OK | W_OK | X_OK) != 0) {
        throw std::system_error(errno, std::generic_category(), unwritable);
    }

    // Closed on exec, or a browser that the game opens would keep the lock.
    m_Descriptor = open((m_Path + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_Descriptor < 0) throw std::system_error(errno, std::generic_category(), unwritable);
    // LOCK_NB makes a second copy fail at once instead of waiting for the first to end.
    if (flock(m_Descriptor, LOCK_EX | LOCK_NB) == 0) return;

    // Saved before close, which may overwrite errno. The close is explicit because no destructor
    // runs for an object whose constructor throws.
    error.assign(errno, std::generic_category());
    close(m_Descriptor);
    if (error == std::errc::operation_would_block) {
        throw std::runtime_error("The game is already running on the data folder " + m_Path);
    }
    throw std::system_error(error, "Cannot lock the data folder " + m_Path);
}

DataFolder::~DataFolder() {
    close(m_Descriptor);
}

}  // namespace quoffles
