/*
 * Keeps bundles on the device in step with a host's catalogue. DownloadSize compares the
 * catalogue's version of a label with the one noted in the versions file, and Download joins the
 * parts, checks them, and writes first the bundle and then its version. Both go through Catalogue,
 * which fetches the list on first use and falls back on the saved copy. The version is also the
 * bundle's MD5 digest in hex, so the same value serves for comparing and for checking.
 */
#include "ui/loading/remote_content.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/data/crypto.h"
#include "engine/data/encoding.h"
#include "engine/data/json.h"
#include "engine/net/http.h"
#include "engine/platform/files.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "save/remote/connection_links.h"

namespace quoffles {
namespace {

// Boot waits for the catalogue, so it is not waited for long.
constexpr double kCatalogueTimeoutSeconds = 2;
// This holds for each part, not for a whole bundle, so a large bundle may take many times as long.
constexpr double kPartTimeoutSeconds = 10;
constexpr std::string_view kFolder = "downloads";
constexpr std::string_view kVersionsFile = "downloads/versions.json";
constexpr std::string_view kCatalogueFile = "downloads/catalogue.json";

/// A label names a file, so it is held to letters, digits and "_".
bool IsLabel(std::string_view label) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    return !label.empty() && label.size() <= 64 && std::ranges::all_of(label, allowed);
}

std::string BundlePath(std::string_view label) {
    return Service<Files>().DataPath(fmt::format("{}/{}.bundle", kFolder, label));
}

/// What the device has, by label. A file that cannot be read counts as none: its labels are fetched again.
Json ReadVersions() {
    try {
        if (const auto text = Service<Files>().ReadIfExists(Service<Files>().DataPath(kVersionsFile))) {
            Json versions = Json::Parse(*text);
            if (versions.IsObject()) return versions;
        }
    } catch (const std::exception& error) {
        Log::Warning("RemoteContentSource: {}", error.what());
    }
    return Json::Object{};
}

void WriteDownloadFile(std::string_view name, ByteView bytes) {
    Files& files = Service<Files>();
    // The bundles and both JSON files are written through here, so the folder is there before the
    // first of them.
    files.CreateFolder(files.DataPath(kFolder));
    files.Replace(files.DataPath(name), bytes);
}

}  // namespace

RemoteContentSource::RemoteContentSource(std::string url) : m_Url(std::move(url)) {
    while (m_Url.ends_with('/')) m_Url.pop_back();
}

Routine RemoteContentSource::UpdateCatalogues(std::function<void(float)> onProgress) {
    if (onProgress) onProgress(0);
    const Bytes text = co_await Get("/catalogue", kCatalogueTimeoutSeconds);
    // Parsed before anything is stored: if the request or the parsing throws, both the catalogue
    // in memory and the one on disk stay as they were.
    m_Catalogue = ParseCatalogue(Json::Parse(text));
    if (Service<Files>().ReadIfExists(Service<Files>().DataPath(kCatalogueFile)) != text) {
        WriteDownloadFile(kCatalogueFile, text);
    }
    if (onProgress) onProgress(1);
}

Task<std::int64_t> RemoteContentSource::DownloadSize(std::string label) {
    const Bundles& bundles = *co_await Catalogue();
    const auto found = bundles.find(label);
    // A size of 0 means that there is nothing to fetch, be it an unknown label or one that is up
    // to date. LocalVersion is empty when the bundle file is gone, so a lost file is fetched again
    // even though the versions file still lists it.
    if (found == bundles.end() || found->second.version == LocalVersion(label)) co_return 0;
    co_return found->second.size;
}

Routine RemoteContentSource::Download(std::string label, OnProgress onProgress) {
    const Bundles& bundles = *co_await Catalogue();
    const auto found = bundles.find(label);
    if (found == bundles.end()) co_return;
    // Copied, because the waits below let other routines run, and a new catalogue would replace
    // the map that `found` points into.
    const Bundle bundle = found->second;

    Bytes bytes;
    for (std::int64_t part = 0; part < bundle.parts; ++part) {
        bytes += co_await Get(fmt::format("/part?label={}&index={}", label, part), kPartTimeoutSeconds);
        // Stops as soon as there is too much. With a size of 1000 and parts of 600, the second
        // part makes 1200, so no further part is requested and the size check below fails.
        if (std::ssize(bytes) > bundle.size) break;
        if (onProgress) onProgress(std::ssize(bytes));
    }
    if (std::ssize(bytes) != bundle.size || ToHex(Md5(bytes)) != bundle.version) {
        throw std::runtime_error(fmt::format("The content of {} arrived damaged", label));
    }

    // The bundle goes before its version. If the second write fails, the old version stays noted
    // and the label is fetched again; the other way round, the new version would be noted for
    // content that was not written.
    WriteDownloadFile(fmt::format("{}/{}.bundle", kFolder, label), bytes);
    SetLocalVersion(label, bundle.version);
}

void RemoteContentSource::ClearCache(const std::string& label) {
    if (!IsLabel(label)) return;
    Service<Files>().Remove(BundlePath(label));
    // An empty version removes the label's entry.
    SetLocalVersion(label, "");
}

Task<Bytes> RemoteContentSource::Get(std::string target, double timeoutSeconds) const {
    // The network icon counts the downloads as it does the saves.
    ConnectionLink link;
    HttpResponse response;
    try {
        response =
            co_await WithTimeout(Service<Http>().Send(HttpRequest::Get(m_Url + target)), timeoutSeconds);
    } catch (const TaskTimedOut&) {
        // The failure is noted on the link before the exception leaves, here and below for an
        // answer without success.
        link.Failed();
        throw;
    }
    if (!response.Succeeded()) {
        link.Failed();
        // The error text comes first; if it is empty, the status number, such as 404, stands in
        // for it.
        throw std::runtime_error(
            fmt::format("The content host did not answer: {}",
                        response.error.empty() ? std::to_string(response.status) : response.error));
    }
    co_return response.body;
}

Task<const RemoteContentSource::Bundles*> RemoteContentSource::Catalogue() {
    // Whatever was settled on stays, a fallback included: after one failed try the host is not
    // asked for the list again until UpdateCatalogues is called.
    if (m_Catalogue) co_return &*m_Catalogue;
    try {
        co_await UpdateCatalogues({});
    } catch (const std::exception& error) {
        // Without word from the host, what the device was last told is missing still is, and nothing else.
        Log::Info("RemoteContentSource: {}", error.what());
        // Set to empty first, so that there is something to point to at the end even if the saved
        // file is missing or cannot be parsed.
        m_Catalogue = Bundles{};
        try {
            if (const auto text = Service<Files>().ReadIfExists(Service<Files>().DataPath(kCatalogueFile))) {
                m_Catalogue = ParseCatalogue(Json::Parse(*text));
            }
        } catch (const std::exception& damaged) {
            Log::Warning("RemoteContentSource: {}", damaged.what());
        }
    }
    co_return &*m_Catalogue;
}

RemoteContentSource::Bundles RemoteContentSource::ParseCatalogue(const Json& catalogue) {
    // Filled apart from m_Catalogue, so one bad entry rejects the whole list without leaving half
    // of it in use. If a label comes twice, the later entry counts.
    Bundles bundles;
    for (const Json& entry : catalogue["bundles"].AsArray()) {
        const std::string& label = entry["label"].AsText();
        if (!IsLabel(label)) throw JsonError("a label of the content catalogue is no name");
        const Bundle bundle{entry["version"].AsText(), entry["size"].AsInt64(), entry["parts"].AsInt64()};
        if (bundle.size < 0 || bundle.parts < 0)
            throw JsonError("a size in the content catalogue is negative");
        bundles[label] = bundle;
    }
    return bundles;
}

std::string RemoteContentSource::LocalVersion(const std::string& label) const {
    if (!IsLabel(label) || !Service<Files>().Exists(BundlePath(label))) return "";
    const Json versions = ReadVersions();
    const Json& version = versions[label];
    return version.IsText() ? version.AsText() : "";
}

void RemoteContentSource::SetLocalVersion(const std::string& label, const std::string& version) const {
    Json versions = ReadVersions();
    const Json* known = versions.Find(label);
    // Nothing is written when nothing would change: when removing a label that is not listed, or
    // setting the version that is already noted.
    if (version.empty() ? !known : known && *known == Json(version)) return;
    if (version.empty()) {
        versions.Remove(label);
    } else {
        versions.Set(label, version);
    }
    WriteDownloadFile(kVersionsFile, versions.Dump());
}

}  // namespace quoffles
