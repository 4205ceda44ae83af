/*
 * Runs a server inside the application for those addresses that the configuration leaves empty,
 * and writes the server's own addresses into them. With every address set it creates nothing.
 */
#include "app/embedded_server.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/shipped_files.h"
#include "engine/runtime/service.h"
#include "sdk/settings/services_config.h"
#include "server/stand_in_server.h"

namespace quoffles {

void StartEmbeddedServer() {
    ServicesConfig& config = ServicesConfig::Current();
    // Pointers to the configuration's own strings, so that the loop below changes the
    // configuration itself and can tell by identity which address it holds.
    const std::array addresses{&config.gameServerUrl, &config.backendUrl, &config.versionUrl,
                               &config.analyticsUrl, &config.contentUrl};
    if (std::ranges::none_of(addresses, &std::string::empty)) return;

    // Services end in the reverse order of their making, so the device outlives the server's threads.
    const auto& shipped = Service<ShippedFiles>();
    const server::Options options{
        .folder = Service<Files>().DataPath("server"),
        .keys = {config.gameServerSalt, config.analyticsKey, config.backendKey},
        .adminDevices = config.adminDevices,
        .priceList = shipped.Exists(server::kPriceListFile) ? shipped.Read(server::kPriceListFile) : "",
        .clock = [&device = Service<Device>()] { return device.WallClock(); }};
    // The addresses are filled in only after the server has been made, so a failed start leaves
    // them empty. If just analyticsUrl and backendUrl are empty, the first gets AnalyticsUrl(),
    // the second Url(), and the other three stay as configured.
    try {
        const server::StandInServer& standIn = Provide<server::StandInServer>(options);
        for (std::string* address : addresses) {
            if (!address->empty()) continue;
            if (address == &config.analyticsUrl) {
                *address = standIn.AnalyticsUrl();
            } else if (address == &config.contentUrl) {
                *address = standIn.ContentUrl();
            } else {
                *address = standIn.Url();
            }
        }
    } catch (const std::system_error& error) {
        Log::Error("The embedded server did not start: {}", error.what());
    }
}

}  // namespace quoffles
