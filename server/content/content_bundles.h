#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/disk_files.h"

namespace quoffles::server {

/// The content that the game fetches as it is played, one bundle a label. A bundle lies in content/ in the
/// server's folder as "<label>.bundle", and is handed out in parts, so that a client can show how far it
/// has got. Safe on any thread.
class ContentBundles {
public:
    static constexpr std::size_t kPartSize = std::size_t{64} * 1024;

    explicit ContentBundles(const std::string& folder) : m_Files(folder + "/content") {}

    /// {"bundles": [{"label", "version", "size", "parts"}, ...]}, the label in order. The version is the
    /// hexadecimal MD5 digest of the bundle.
    std::string Catalogue();
    /// None for a label that has no bundle and for a part past its end.
    std::optional<Bytes> Part(std::string_view label, std::size_t index);

    /// Publishes a bundle in place of the one before; an empty one withdraws it. Throws
    /// std::invalid_argument for a label that is not made of letters, digits and "_".
    void Write(std::string_view label, ByteView bytes);

    /// Letters, digits and "_", at most 64 of them.
    static bool IsLabel(std::string_view label);

private:
    static constexpr std::string_view kExtension = ".bundle";

    std::string PathOf(std::string_view label) const;

    std::mutex m_Lock;
    DiskFiles m_Files;
};

}  // namespace quoffles::server
