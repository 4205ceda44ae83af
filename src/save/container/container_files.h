#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "save/container/container_image.h"

namespace quoffles::FS {

// In the data folder.
inline constexpr std::string_view kFileName = "save.data";
inline constexpr std::string_view kFileNameCopy = "save.copy";
inline constexpr std::string_view kFileNameBak = "save.bak";

/// How an attempt to load ended.
enum class StatusCode {
    Halt,          ///< The container is stopped.
    ActionError,   ///< The container held entries already.
    SaveNotFound,  ///< Every fallback failed.
    IOError,
    CRCError,
    Ok,  ///< Loaded, or there was nothing to load.
};

std::string_view ToString(StatusCode status);

/// The container's three files: the main one, its mirror, and a backup of the main one as this run found
/// it. The main file is overwritten only while another holds the last commit, safely on the disk, so a
/// crash at any moment leaves either that commit or the new one.
class ContainerFiles {
public:
    /// Reads the first file that is sound. `entries` is left alone unless the result is Ok.
    StatusCode Load(Entries& entries);
    /// Any failure is a stop error.
    void Save(const Entries& entries);

private:
    void SecureFallback();

    /// Its files have been loaded, or written when there were none. No other save may be overwritten.
    bool m_OwnsSave = false;
    /// What was loaded from the main file or the mirror, until the first commit.
    std::optional<Bytes> m_LoadedImage;
};

}  // namespace quoffles::FS
