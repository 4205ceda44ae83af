#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/tasks/task.h"

namespace quoffles {

/// Where the content behind the asset labels comes from. A Service. All of it ships with the game, so this
/// one never has anything to download; a source that does is provided in its place.
class ContentSource {
public:
    /// Takes the bytes that have arrived so far.
    using OnProgress = std::function<void(std::int64_t)>;

    ContentSource() = default;
    ContentSource(const ContentSource&) = delete;
    ContentSource& operator=(const ContentSource&) = delete;
    virtual ~ContentSource() = default;

    /// Brings the lists of what there is up to date. While one is fetched, `onProgress` goes from 0 to 1.
    virtual Routine UpdateCatalogues(std::function<void(float)> onProgress);
    /// The bytes of the label that are not on the device yet.
    virtual Task<std::int64_t> DownloadSize(std::string label);
    /// Fails when the download does.
    virtual Routine Download(std::string label, OnProgress onProgress);
    /// Throws away what was downloaded for the label.
    virtual void ClearCache(const std::string& label);
    /// Readies content that is on the device, so that its first use costs no frame.
    virtual Routine Load(std::vector<std::string> labels);
};

}  // namespace quoffles
