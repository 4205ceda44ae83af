/*
 * Reads the command line and the configuration into Options, then runs the server until SIGINT or
 * SIGTERM. Keys come from the shipped configuration first and then from the file of --config,
 * which needs to name only what it changes. The data folder is checked before the server starts.
 * Errors rise to main, which prints them and returns 2 for a bad command line and 1 for other
 * standard exceptions.
 */
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <system_error>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/data/json_form.h"
#include "engine/platform/disk_files.h"
#include "engine/platform/shipped_files.h"
#include "server/stand_in_server.h"

namespace quoffles::server {
namespace {

/// Takes the keys, and the devices of admins, that the file names. It is a configuration of the game's, so
/// the rest is passed over.
void ReadKeys(const std::string& file, Options& options) {
    try {
        const Json config = Json::Parse(ReadDiskFile(file));
        if (!config.IsObject()) throw config.Mismatch("an object");
        Keys& keys = options.keys;
        for (const auto& [name, key] : {std::pair{"game_server_salt", &keys.gameServerSalt},
                                        {"analytics_key", &keys.analyticsKey},
                                        {"backend_key", &keys.backendKey}}) {
            // An absent key keeps its earlier value, which passes if it is not empty. One that is
            // present but no text, such as the number 5, becomes empty and so fails below.
            if (const Json& given = config[name]; !given.IsNull())
                *key = given.IsText() ? given.AsText() : "";
            if (key->empty()) throw JsonError("expected a text that is not empty").InMember(name);
        }
        if (const Json& devices = config["admin_devices"]; !devices.IsNull()) {
            try {
                // The list replaces the earlier one and is not added to it, so an empty array
                // leaves no admin devices.
                options.adminDevices = FromJson<std::vector<std::string>>(devices, JsonMode::Strict);
            } catch (const JsonError& error) {
                throw error.InMember("admin_devices");
            }
        }
    } catch (const JsonError& error) {
        throw FormatError(fmt::format("{}: {}", file, error.what()));
    }
}

/// So that a bad folder fails the launch and not every request.
void PrepareFolder(const std::string& folder) {
    DiskFiles(folder).CreateFolder(folder);
    // Making files in a folder takes both the right to write to it and the right to search it.
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot write to " + folder);
}

Timestamp SystemClock() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return {std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count()};
}

void ServeUntilSignalled(Options options) {
    // Blocked before any thread starts, so that only sigwait sees them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const StandInServer server(std::move(options));
    fmt::print("Listening on {}\n", server.Url());
    // Into a pipe, stdout is buffered, and a program waiting for this line to learn the port would
    // not get it.
    std::fflush(stdout);
    int received = 0;
    // Returning from here destroys the server, which stops its listener and waits for running
    // handlers.
    sigwait(&signals, &received);
}

int Run(int argc, char** argv) {
    Options options{.clock = SystemClock};
    std::string configFile;
    CLI::App parser("Stands in for the game's servers, on this machine only.", "quoffles-server");
    parser.add_option("--port", options.port, "The port on 127.0.0.1; 0 takes any free one")
        ->required()
        ->check(CLI::Range(0, 65535));
    parser.add_option("--data-dir", options.folder, "Where the servers keep their state")->required();
    const CLI::Option* config =
        parser.add_option("--config", configFile, "Overrides the keys and admins of config/services.json");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& answer) {
        // A request for help lands here: exit prints the text and gives 0. Other parse errors pass
        // on to main.
        return parser.exit(answer);
    }

    const ShippedFiles shipped;
    // The shipped file has to be read first, since the later call overwrites what it finds.
    ReadKeys(shipped.Path("config/services.json"), options);
    if (shipped.Exists(kPriceListFile)) options.priceList = shipped.Read(kPriceListFile);
    if (config->count() > 0) ReadKeys(configFile, options);
    PrepareFolder(options.folder);
    ServeUntilSignalled(std::move(options));
    return 0;
}

}  // namespace
}  // namespace quoffles::server

int main(int argc, char** argv) {
    try {
        return quoffles::server::Run(argc, argv);
    } catch (const CLI::ParseError& error) {
        // This handler has to stand before the next one, because ParseError is a std::exception
        // too.
        fmt::print(stderr, "quoffles-server: {} (see --help)\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quoffles-server: {}\n", error.what());
        return 1;
    }
}
