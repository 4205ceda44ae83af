/*
 * Decides whether the running version is behind the one that a JSON file on the version host
 * names. The own version and both versions in the file go through the same strict parser, and
 * whatever throws during the request or the reading ends in one handler that answers "no update".
 */
#include "app/boot/version_check.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/data/json.h"
#include "engine/net/http.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "sdk/settings/services_config.h"

namespace quoffles {
namespace {

/// The host has a file for each of the two phone platforms, and this one for all others.
constexpr std::string_view kVersionFile = "/quillby/versions/debug.json";
constexpr double kTimeoutSeconds = 1;

}  // namespace

Version ParseVersion(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, ".");
    Version version;
    for (const std::string& piece : pieces) {
        // An empty optional compares below 0, so text that is no number is dropped just as a
        // negative one is.
        if (const auto number = ParseNumber<int>(piece); number >= 0) version.push_back(*number);
    }
    // A dropped piece shows as a difference in count: "1.x.3" has three pieces but two numbers,
    // and throws.
    if (version.size() != pieces.size() || version.size() < 2 || version.size() > 4) {
        throw FormatError(fmt::format("\"{}\" is no version number", text));
    }
    return version;
}

Task<UpdateNeed> CheckForUpdate(Version own) {
    std::string_view host = ServicesConfig::Current().versionUrl;
    // The file's path brings its own leading slash.
    if (host.ends_with('/')) host.remove_suffix(1);
    const HttpRequest request = HttpRequest::Get(fmt::format("{}{}", host, kVersionFile));
    try {
        const HttpResponse response = co_await WithTimeout(Service<Http>().Send(request), kTimeoutSeconds);
        if (!response.Succeeded()) co_return UpdateNeed::None;

        const Json file = Json::Parse(response.body);
        const Version current = ParseVersion(file["current"].AsText());
        const Version supported = ParseVersion(file["supported"].AsText());
        // With current 1.3 and supported 1.2, the version 1.2 gets Optional and 1.1 gets Required.
        // A version that is not below current is never held against supported.
        if (own < current) co_return own < supported ? UpdateNeed::Required : UpdateNeed::Optional;
    } catch (const std::exception& error) {
        Log::Info("The version check is passed over: {}", error.what());
    }
    co_return UpdateNeed::None;
}

}  // namespace quoffles
