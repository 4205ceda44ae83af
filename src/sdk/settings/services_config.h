#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quoffles {

/// Every address and key, and the launch settings: config/services.json, whose members bear these
/// names in snake_case. An empty server address means the embedded stand-in, and `app` fills it in.
/// Keys and salts are secrets: never log or show one.
struct ServicesConfig {
    /// This run's configuration, read from the shipped file on first use. Throws when that is malformed.
    static ServicesConfig& Current();

    /// Replaces the members that the JSON file names, as `--config FILE` does. On a fault it changes
    /// nothing and throws, naming the file and the member but never a value.
    void Override(const std::filesystem::path& file);
    /// The same for a text, which messages call `source`.
    void Override(std::string_view json, std::string_view source);

    // Hexadecimal in the file. Changing either makes every existing save unreadable.
    std::array<std::uint8_t, 32> saveKey{};
    std::array<std::uint8_t, 16> saveIv{};

    std::string gameServerUrl;
    /// The host of the test endpoint and the admin's. Empty means `gameServerUrl`.
    std::string gameServerTestUrl;
    std::string gameServerSalt;

    std::string backendUrl;
    /// Where the admin's "Devel server" switch leads. Empty means `backendUrl`.
    std::string backendDevelUrl;
    std::string backendKey;

    std::string versionUrl;
    /// Where the content that is fetched during play is listed and handed out.
    std::string contentUrl;

    /// The maker's own analytics service.
    std::string analyticsUrl;
    std::string analyticsKey;

    /// The device ids to which the stand-in backend grants admin rights.
    std::vector<std::string> adminDevices;

    /// Opened for updates and ratings.
    std::string storePageUrl;
    std::string supportMail;
    /// The web shop outside the game where gold is sold. Empty offers no way there.
    std::string externalShopUrl;

    /// Who signs in to the game services. Without an id the sign-in fails.
    std::string gameServicesId;
    std::string gameServicesName;

    /// Runs the game as a developer's copy, which has admin rights from the start.
    bool editor = false;
};

}  // namespace quoffles
