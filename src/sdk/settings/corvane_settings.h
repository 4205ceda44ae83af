#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/lang/locale.h"

namespace quoffles {

/// What the build decides about the SDK: config/corvane_settings.json, overlaid by
/// config/build_info.json and config/corvane_settings_patch.json where those exist.
struct CorvaneSettings {
    static constexpr std::string_view kPlatformName = "Linux";

    /// Read on first use. Throws when the settings are missing or malformed, and then tries again
    /// the next time.
    static const CorvaneSettings& Instance();
    /// Makes these the settings of this run, in place of the build's.
    static void Replace(CorvaneSettings settings);

    /// Takes the application's identifier, version and build number from a JSON object.
    void ApplyBuildInfo(std::string_view json);
    /// Takes service keys from a JSON object, and warns about its other members.
    void ApplyPatch(std::string_view json);

    std::string attributionDevKey;
    std::string appleAppId;
    std::string analyticsApiKey;
    /// A pause of more seconds than this begins a new analytics session.
    int analyticsSessionTimeout = 10;

    bool enablePurchasing = false;
    bool enableAdvertizement = false;
    std::string adNetworkAndroidAppKey;
    std::string adNetworkIOSAppKey;

    bool useServerTime = false;
    /// Seconds between two time synchronisations with the backend.
    int syncTimeInterval = 0;
    /// The project's name at the backend.
    std::string serverPath;

    bool enableDebug = false;
    std::vector<Lang::Locale> langs;

    std::string appIdentifier;
    std::string buildVersion;
    std::string buildNumber;
};

}  // namespace quoffles
