#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/bytes.h"
#include "engine/data/json.h"
#include "ui/loading/content_source.h"

namespace quoffles {

/// Content from a content host, which lists its bundles, one a label, in a catalogue and hands each out in
/// parts. What has arrived stays in downloads/ in the data folder, beside the versions that it came as, so
/// a label is fetched again only when the host has a new version of it.
class RemoteContentSource final : public ContentSource {
public:
    /// `url` is where "/catalogue" and "/part" are found.
    explicit RemoteContentSource(std::string url);

    /// Fails when the catalogue cannot be had. The one fetched last goes on serving.
    Routine UpdateCatalogues(std::function<void(float)> onProgress) override;
    /// Fetches the catalogue first if there is none yet. Without one, the device's last serves, and without
    /// that nothing is missing, since everything ships with the game.
    Task<std::int64_t> DownloadSize(std::string label) override;
    /// Keeps the bundle only once all of it has arrived and matches its digest.
    Routine Download(std::string label, OnProgress onProgress) override;
    void ClearCache(const std::string& label) override;

private:
    struct Bundle {
        std::string version;
        std::int64_t size = 0;
        std::int64_t parts = 0;
    };
    using Bundles = std::map<std::string, Bundle, std::less<>>;

    /// Throws when the host does not answer in time or with success.
    Task<Bytes> Get(std::string target, double timeoutSeconds) const;
    /// Without an answer from the host, the one that it gave last, or an empty one.
    Task<const Bundles*> Catalogue();
    /// Throws JsonError.
    static Bundles ParseCatalogue(const Json& catalogue);
    std::string LocalVersion(const std::string& label) const;
    void SetLocalVersion(const std::string& label, const std::string& version) const;

    std::string m_Url;
    std::optional<Bundles> m_Catalogue;
};

}  // namespace quoffles
