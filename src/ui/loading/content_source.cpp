/*
 * Acts as a source whose content is all on the device: updates, downloads and clearing do nothing,
 * and only Load does work.
 */
#include "ui/loading/content_source.h"

#include "engine/assets/assets.h"
#include "engine/runtime/service.h"

namespace quoffles {

Routine ContentSource::UpdateCatalogues(std::function<void(float)> /*onProgress*/) {
    co_return;
}

Task<std::int64_t> ContentSource::DownloadSize(std::string /*label*/) {
    co_return 0;
}

Routine ContentSource::Download(std::string /*label*/, OnProgress /*onProgress*/) {
    co_return;
}

void ContentSource::ClearCache(const std::string& /*label*/) {}

// Labels load one after another; the by-value parameter keeps them alive across each suspension.
Routine ContentSource::Load(std::vector<std::string> labels) {
    for (const std::string& label : labels) co_await Service<Assets>().LoadLabel(label);
}

}  // namespace quoffles
