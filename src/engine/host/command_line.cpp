/*
 * Registers each flag with a callback that writes into the shared launch options, then parses the
 * arguments and passes the filled options to the program's body. Further options must be added
 * before Run, since parsing knows only what is registered by then. Bad usage and exceptions from
 * the body both end in Fail, with different exit codes.
 */
#include "engine/host/command_line.h"

#include <algorithm>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/base/log.h"

namespace quoffles {
namespace {

/// An empty path, as from an unset shell variable, must not quietly mean the default.
std::function<void(const std::string&)> StorePath(std::string& path) {
    // The parser keeps this reference and writes through it during parsing, so the string must
    // outlive the parser's use of it.
    return [&path](const std::string& text) {
        if (text.empty()) throw std::invalid_argument("the path is empty");
        path = text;
    };
}

}  // namespace

CommandLine::CommandLine(std::string program, std::string summary, std::string_view usualDataDir)
    : m_Parser(std::make_unique<CLI::App>(std::move(summary), program)) {
    m_Parser->set_version_flag("--version", program + " " QUOFFLES_VERSION, "Print the version and exit");
    Add("--data-dir", "DIR", fmt::format("Where the game is saved (default: {})", usualDataDir),
        StorePath(m_Options.dataDir));
    Add("--config", "FILE", "Overrides members of config/services.json", StorePath(m_Options.configFile));
    Add("--size", "WxH",
        fmt::format("The window's size (default: {}x{})", m_Options.size.x, m_Options.size.y),
        [this](const std::string& text) { m_Options.size = ParseWindowSize(text); });
    m_Parser->add_flag("--fullscreen", m_Options.fullscreen, "Fill the whole screen");
    m_Parser->add_flag("--mute", m_Options.mute, "Play no sound");
    Add("--link", "URL", "Opens the place that a link of the game names, such as quoffly://bank",
        [this](const std::string& text) { m_Options.link = text; });
}

CommandLine::~CommandLine() = default;

void CommandLine::Add(std::string name, std::string valueName, std::string help,
                      std::function<void(const std::string&)> take) {
    // Run's first try block catches only the parser's own exceptions, so a plain one from `take`
    // has to be converted here. With `--size 10x10`, ParseWindowSize throws, this rethrows under
    // the option's name, and Run returns 2.
    const auto takeOrRefuse = [name, take = std::move(take)](const std::string& text) {
        try {
            take(text);
        } catch (const std::exception& error) {
            throw CLI::ValidationError(name, error.what());
        }
    };
    // A name without dashes is positional and becomes required; "--seed" stays optional.
    m_Parser->add_option_function<std::string>(name, takeOrRefuse, help)
        ->type_name(valueName)
        ->required(!name.starts_with("-"));
}

int CommandLine::Run(int argc, const char* const* argv,
                     const std::function<int(const LaunchOptions&)>& body) {
    try {
        m_Parser->parse(argc, argv);
    } catch (const CLI::Success& answer) {
        // Success derives from ParseError, so its handler must stay first, or `--help` would be
        // reported as bad usage.
        return m_Parser->exit(answer);
    } catch (const CLI::ParseError& error) {
        return Fail(fmt::format("{} (see --help)", error.what()), kBadUsage);
    }

    try {
        return body(m_Options);
    } catch (...) {
        return Fail(ErrorMessage(std::current_exception()), kFailure);
    }
}

int CommandLine::Fail(std::string message, int exitCode) const {
    // A message of several lines is flattened to keep the report on one line.
    std::ranges::replace(message, '\n', ' ');
    std::fprintf(stderr, "%s: %s\n", m_Parser->get_name().c_str(), message.c_str());
    return exitCode;
}

}  // namespace quoffles
