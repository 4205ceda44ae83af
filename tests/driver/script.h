#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/driver/driver.h"

namespace quoffles {

/// The words after a command's name, as many as it has parameters.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : m_Words(std::move(words)) {}

    const std::string& Text(std::size_t index) const { return m_Words.at(index); }
    /// Throws when the word is no number.
    double Number(std::size_t index) const;
    /// From this word and the next.
    Vec2 Point(std::size_t index) const { return {Number(index), Number(index + 1)}; }

private:
    std::vector<std::string> m_Words;
};

/// Runs scripts of one command a line. Empty lines and those that begin with "#" are skipped.
class ScriptRunner {
public:
    using Action = std::function<void(Driver&, const Arguments&)>;

    /// Knows the commands that suit any game. `dump` writes to `output`.
    explicit ScriptRunner(std::ostream& output);

    /// `usage` is the name and the parameters, such as "tap-at X Y". The last parameter takes the rest of
    /// the line, blanks included, with or without double quotes around it.
    void Add(std::string usage, Action action);
    /// Every command's usage, one a line.
    std::string Usages() const;

    /// Stops at the first line that fails or leads to an uncaught exception, and throws, naming that line.
    void Run(Driver& driver, std::istream& script) const;

private:
    struct Command {
        std::string usage;
        Action action;
    };

    void RunLine(Driver& driver, std::string_view line) const;

    std::map<std::string, Command, std::less<>> m_Commands;
};

/// Throws when the game has had an uncaught exception since anyone last asked.
void RequireNoUncaught(Driver& driver);

}  // namespace quoffles
