/*
 * Holds the run's addresses, keys and launch settings in one object. The first use and every
 * Override go through Read, which lays the JSON over a ConfigFile of its own, checks the members
 * there and returns the result. The held object is assigned only after that, so a fault leaves it
 * as it was.
 */
#include "sdk/settings/services_config.h"

#include <algorithm>
#include <optional>
#include <span>

#include <fmt/core.h>

#include "engine/data/encoding.h"
#include "engine/data/json_members.h"
#include "engine/platform/disk_files.h"
#include "engine/platform/shipped_files.h"
#include "engine/runtime/service.h"

namespace quoffles {

namespace {

constexpr std::string_view kShippedFile = "config/services.json";

bool IsWebAddress(std::string_view url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) return false;
    const std::string_view rest = url.substr(url.find("//") + 2);
    return !rest.empty() && rest.front() != '/' &&
           std::ranges::none_of(rest, [](unsigned char byte) { return byte <= ' '; });
}

/// Reads a file over a configuration, checking each member. No message quotes a value.
struct ConfigFile {
    ServicesConfig config;
    /// The shipped file must have the keys; one that overrides it need not.
    bool needsKeys = false;

    void Members(JsonMembers& m) {
        HexKey(m, "save_key", config.saveKey);
        HexKey(m, "save_iv", config.saveIv);
        Address(m, "game_server_url", config.gameServerUrl);
        Address(m, "game_server_test_url", config.gameServerTestUrl);
        Key(m, "game_server_salt", config.gameServerSalt);
        Address(m, "backend_url", config.backendUrl);
        Address(m, "backend_devel_url", config.backendDevelUrl);
        Key(m, "backend_key", config.backendKey);
        Address(m, "version_url", config.versionUrl);
        Address(m, "content_url", config.contentUrl);
        Address(m, "analytics_url", config.analyticsUrl);
        Key(m, "analytics_key", config.analyticsKey);
        m("admin_devices", config.adminDevices);
        Address(m, "store_page_url", config.storePageUrl);
        m("support_mail", config.supportMail);
        Address(m, "external_shop_url", config.externalShopUrl);
        m("game_services_id", config.gameServicesId);
        m("game_services_name", config.gameServicesName);
        m("editor", config.editor);
    }

    static void Address(JsonMembers& m, std::string_view name, std::string& url) {
        m(name, url);
        if (!url.empty() && !IsWebAddress(url)) {
            throw JsonError("expected an http:// or https:// address, or the empty text").InMember(name);
        }
    }

    /// Whether the file gave the key.
    bool Key(JsonMembers& m, std::string_view name, std::string& key) const {
        // Read as plain Json rather than as a string, so that a value of the wrong type is refused
        // by the message below, which doesn't quote it.
        Json given;
        if (needsKeys) {
            m.Required(name, given);
        } else {
            m(name, given);
        }
        // A key that an overriding file leaves out keeps the value it had before.
        if (given.IsNull()) return false;
        if (!given.IsText() || given.AsText().empty()) {
            throw JsonError("expected a text that is not empty").InMember(name);
        }
        key = given.AsText();
        return true;
    }

    void HexKey(JsonMembers& m, std::string_view name, std::span<std::uint8_t> key) const {
        std::string digits;
        if (!Key(m, name, digits)) return;
        const std::optional<Bytes> bytes = FromHex(digits);
        // The target's size sets the length: the 32 bytes of saveKey take 64 digits, and the 16 of
        // saveIv take 32. Nothing is copied until the length fits.
        if (!bytes || bytes->size() != key.size()) {
            throw JsonError(fmt::format("expected {} hexadecimal digits", 2 * key.size())).InMember(name);
        }
        std::ranges::copy(*bytes, key.begin());
    }
};

ServicesConfig Read(ConfigFile file, std::string_view json, std::string_view source) {
    try {
        ReadJsonInto(Json::Parse(json), file, JsonMode::Strict);
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{}: {}", source, error.what()));
    }
    // The move is needed, as returning a member of a parameter would otherwise copy it.
    return std::move(file.config);
}

struct HeldConfig {
    // Creating the holder reads the shipped file, so the first call of Current is where a
    // malformed one throws.
    ServicesConfig config =
        Read({.needsKeys = true}, Service<ShippedFiles>().Read(kShippedFile), kShippedFile);
};

}  // namespace

ServicesConfig& ServicesConfig::Current() {
    return Service<HeldConfig>().config;
}

void ServicesConfig::Override(const std::filesystem::path& file) {
    Override(ReadDiskFile(file), file.string());
}

void ServicesConfig::Override(std::string_view json, std::string_view source) {
    *this = Read({.config = *this}, json, source);
}

}  // namespace quoffles
