#pragma once

#include <map>
#include <stdexcept>

#include "engine/tasks/waits.h"
#include "ui/loading/content_source.h"

namespace quoffles {

/// Content that has to be downloaded: `Provide<ContentSource, FakeContent>()`.
class FakeContent final : public ContentSource {
public:
    /// The bytes still missing, by label.
    std::map<std::string, std::int64_t> sizes;
    double downloadSeconds = 0.5;
    /// So many downloads fail before one succeeds.
    int failures = 0;

    std::vector<std::string> downloaded;  ///< The labels tried, in order.
    std::vector<std::string> cleared;

    Task<std::int64_t> DownloadSize(std::string label) override { co_return sizes[label]; }

    Routine Download(std::string label, OnProgress onProgress) override {
        downloaded.push_back(label);
        onProgress(sizes[label] / 2);
        co_await Seconds(downloadSeconds);
        if (failures-- > 0) throw std::runtime_error("The line is dead");
        sizes[label] = 0;
    }

    void ClearCache(const std::string& label) override { cleared.push_back(label); }
};

}  // namespace quoffles
