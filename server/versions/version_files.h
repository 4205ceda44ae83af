#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/platform/disk_files.h"

namespace quoffles::server {

/// The files that tell each platform of updates. They lie in versions/ in the server's folder.
class VersionFiles {
public:
    static constexpr std::array<std::string_view, 3> kNames{"android.json", "ios.json", "debug.json"};

    explicit VersionFiles(const std::string& folder) : m_Files(folder + "/versions") {}

    // Both throw std::invalid_argument for a name that is not listed.

    /// A file that is not there reads as one that announces no update.
    std::string Read(std::string_view name);
    void Write(std::string_view name, std::string_view text);

private:
    std::string PathOf(std::string_view name) const;

    DiskFiles m_Files;
};

}  // namespace quoffles::server
