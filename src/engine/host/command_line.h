#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/host/launch_options.h"

namespace CLI {
class App;
}

namespace quoffles {

/// The front of a program that hosts the game: its flags, and how it reports a failure.
class CommandLine {
public:
    static constexpr int kFailure = 1;
    static constexpr int kBadUsage = 2;

    /// `usualDataDir` tells the reader of `--help` where the host saves without `--data-dir`.
    CommandLine(std::string program, std::string summary,
                std::string_view usualDataDir = "$XDG_DATA_HOME/quoffles");
    ~CommandLine();

    /// A further option ("--seed") or, without dashes, a required argument. `take` throws to refuse.
    void Add(std::string name, std::string valueName, std::string help,
             std::function<void(const std::string&)> take);

    /// Answers `--help` and `--version` by itself, and otherwise gives the exit code of `body`. A bad flag
    /// or an exception from `body` becomes one line on standard error and a code that is not 0.
    int Run(int argc, const char* const* argv, const std::function<int(const LaunchOptions&)>& body);

private:
    int Fail(std::string message, int exitCode) const;

    std::unique_ptr<CLI::App> m_Parser;
    LaunchOptions m_Options;
};

}  // namespace quoffles
