/*
 * Loads the SDK's settings on first use and hands out the same held object afterwards. Instance
 * calls Load, which reads the main JSON file and then lays the build info and the key patch over
 * it, in that order. Replace writes to the same holder, so callers of Instance see its settings
 * too.
 */
#include "sdk/settings/corvane_settings.h"

#include <optional>

#include "engine/base/log.h"
#include "engine/data/json_members.h"
#include "engine/platform/shipped_files.h"
#include "engine/runtime/service.h"

namespace quoffles {

template <>
struct JsonForm<Lang::Locale> {
    static void Read(const Json& json, Lang::Locale& locale, JsonMode) {
        const auto parsed = Lang::ParseLocale(json.AsText());
        if (!parsed) throw JsonError("there is no language named " + json.AsText());
        locale = *parsed;
    }
    static Json Write(Lang::Locale locale) { return Lang::LocaleName(locale); }
};

namespace {

// Adds the JSON member list to the settings without adding data, so the reader fills the inherited
// fields directly.
struct SettingsFile : CorvaneSettings {
    void Members(JsonMembers& m) {
        Key(m, "attributionDevKey", attributionDevKey);
        m("appleAppId", appleAppId);
        Key(m, "analyticsApiKey", analyticsApiKey);
        m("analyticsSessionTimeout", analyticsSessionTimeout);
        m("enablePurchasing", enablePurchasing);
        m("enableAdvertizement", enableAdvertizement);
        Key(m, "adNetworkAndroidAppKey", adNetworkAndroidAppKey);
        Key(m, "adNetworkIOSAppKey", adNetworkIOSAppKey);
        m("useServerTime", useServerTime);
        m("syncTimeInterval", syncTimeInterval);
        m("serverPath", serverPath);
        m("enableDebug", enableDebug);
        m("langs", langs);
    }

    /// The usual refusal would quote a key that was written as a number.
    static void Key(JsonMembers& m, std::string_view name, std::string& key) {
        // Starts as the present text, so if reading leaves it untouched, the check below still
        // passes and the key keeps its value.
        Json given = key;
        m(name, given);
        if (!given.IsText()) throw JsonError("expected a text").InMember(name);
        key = given.AsText();
    }
};

struct HeldSettings {
    std::optional<CorvaneSettings> settings;
};

CorvaneSettings Load() {
    const ShippedFiles& shipped = Service<ShippedFiles>();
    // Set anew before each step, so that the catch below can name the file that was being read
    // when an error came up.
    std::string_view file = "config/corvane_settings.json";
    try {
        // Copies only the CorvaneSettings part out of the SettingsFile, which loses nothing, as
        // the derived type has no fields of its own.
        CorvaneSettings settings = FromJsonText<SettingsFile>(shipped.Read(file), JsonMode::Strict);
        file = "config/build_info.json";
        if (shipped.Exists(file)) settings.ApplyBuildInfo(shipped.Read(file));
        file = "config/corvane_settings_patch.json";
        if (shipped.Exists(file)) settings.ApplyPatch(shipped.Read(file));
        return settings;
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{}: {}", file, error.what()));
    }
}

}  // namespace

const CorvaneSettings& CorvaneSettings::Instance() {
    std::optional<CorvaneSettings>& settings = Service<HeldSettings>().settings;
    if (!settings) {
        // Load returns a finished object or throws. After a throw the holder is still empty, so
        // the next call reads the files again.
        settings = Load();
        if (settings->enableDebug) {
            Log::Info("==========[ Corvane Settings loaded for {0} platform ]==========", kPlatformName);
        }
    }
    return *settings;
}

void CorvaneSettings::Replace(CorvaneSettings settings) {
    // When this comes before the first call of Instance, the shipped files are not read at all, as
    // the holder is already filled.
    Service<HeldSettings>().settings = std::move(settings);
}

void CorvaneSettings::ApplyBuildInfo(std::string_view json) {
    const Json info = Json::Parse(json);
    const auto text = [&info](std::string_view name) {
        if (!info[name].IsText()) throw info[name].Mismatch("a text").InMember(name);
        return info[name].AsText();
    };
    appIdentifier = text("ApplicationIdentifier");
    buildVersion = text("Version");
    buildNumber = text("BuildNumber");
}

void CorvaneSettings::ApplyPatch(std::string_view json) {
    const Json patch = Json::Parse(json);
    // Names must match exactly, and they begin with a capital here, unlike those in the main file:
    // "AnalyticsApiKey" is taken, while "analyticsApiKey" only leads to the warning.
    for (const auto& [name, value] : patch.AsObject()) {
        if (name == "AttributionDevKey") {
            ReadJsonInto(value, attributionDevKey);
        } else if (name == "AnalyticsApiKey") {
            ReadJsonInto(value, analyticsApiKey);
        } else if (name == "AdNetworkAndroidAppKey") {
            ReadJsonInto(value, adNetworkAndroidAppKey);
        } else if (name == "AdNetworkIOSAppKey") {
            ReadJsonInto(value, adNetworkIOSAppKey);
        } else {
            Log::Warning("CorvaneSettingsPatch unknown field '{}'", name);
        }
    }
}

}  // namespace quoffles
