/*
 * Turns lines of text into calls on the driver. A command's usage string is both its help and its
 * grammar: the first word becomes its key in the map, and the number of blanks says how many words
 * a line must supply. Run trims and filters the lines, and RunLine splits one and calls its
 * action. Uncaught exceptions are collected after each command, so that they are reported against
 * the line that led to them.
 */
#include "tests/driver/script.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include <fmt/core.h>

#include "engine/base/text.h"

namespace quoffles {
namespace {

/// Removes the first word, and the blanks after it, from `text`.
std::string_view TakeWord(std::string_view& text) {
    // Without a blank the search gives npos, so the whole text is the word and nothing remains.
    const std::string_view word = text.substr(0, text.find_first_of(" \t"));
    text = Trim(text.substr(word.size()));
    return word;
}

std::string_view Unquote(std::string_view text) {
    // The size check keeps a lone quote from serving as both the opening and the closing one.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

void Dump(const Driver& driver, std::ostream& output) {
    for (const VisibleWidget& widget : driver.Widgets()) {
        output << std::string(2 * static_cast<std::size_t>(widget.depth), ' ') << widget.name;
        if (!widget.text.empty()) output << " \"" << ReplaceAll(widget.text, "\n", "\\n") << '"';
        const Vec2i min = glm::round(widget.rect.min);
        const Vec2i max = glm::round(widget.rect.max);
        output << fmt::format(" [{} {} {} {}]\n", min.x, min.y, max.x, max.y);
    }
    output << std::flush;
}

}  // namespace

double Arguments::Number(std::size_t index) const {
    constexpr double kLargest = 1e12;
    const auto number = ParseNumber<double>(Text(index));
    // The bound turns away infinity too, and NaN fails it because comparisons with NaN are false.
    if (number && std::abs(*number) <= kLargest) return *number;
    throw DriveError(fmt::format("\"{}\" is no number", Text(index)));
}

ScriptRunner::ScriptRunner(std::ostream& output) {
    using Args = const Arguments&;
    Add("wait SECONDS", [](Driver& driver, Args args) { driver.Wait(args.Number(0)); });
    Add("tap NAME", [](Driver& driver, Args args) { driver.Tap(args.Text(0)); });
    Add("tap-at X Y", [](Driver& driver, Args args) { driver.TapAt(args.Point(0)); });
    Add("drag X1 Y1 X2 Y2", [](Driver& driver, Args args) { driver.Drag(args.Point(0), args.Point(2)); });
    Add("wheel N", [](Driver& driver, Args args) { driver.Wheel(static_cast<float>(args.Number(0))); });
    Add("back", [](Driver& driver, Args) { driver.Back(); });
    Add("pause", [](Driver& driver, Args) { driver.Pause(); });
    Add("resume", [](Driver& driver, Args) { driver.Resume(); });
    Add("skip SECONDS", [](Driver& driver, Args args) { driver.Skip(args.Number(0)); });
    Add("resize WxH", [](Driver& driver, Args args) { driver.Resize(ParseWindowSize(args.Text(0))); });
    Add("shot FILE.png", [](Driver& driver, Args args) { driver.SaveScreenshot(args.Text(0)); });
    // The lambda holds the stream by reference, so the stream must outlive the runner.
    Add("dump", [&output](Driver& driver, Args) { Dump(driver, output); });
}

void ScriptRunner::Add(std::string usage, Action action) {
    std::string_view rest = usage;
    // `rest` looks into `usage`, so the name is copied out before `usage` is moved. Adding a known
    // name replaces its command.
    const std::string name(TakeWord(rest));
    m_Commands[name] = {std::move(usage), std::move(action)};
}

std::string ScriptRunner::Usages() const {
    std::string usages;
    for (const auto& [name, command] : m_Commands) usages += "  " + command.usage + "\n";
    return usages;
}

void ScriptRunner::Run(Driver& driver, std::istream& script) const {
    int number = 1;
    // The count goes up for skipped lines as well, so the number in a message is the line's place
    // in the script.
    for (std::string text; std::getline(script, text); ++number) {
        const std::string_view line = Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            RunLine(driver, line);
            RequireNoUncaught(driver);
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("Line {} ({}): {}", number, line, error.what()));
        }
    }
    // A read error ends the loop just as the end of the script does; bad() tells them apart.
    if (script.bad()) throw DriveError("Cannot read the script");
}

void ScriptRunner::RunLine(Driver& driver, std::string_view line) const {
    const auto found = m_Commands.find(TakeWord(line));
    if (found == m_Commands.end()) throw DriveError("There is no such command");
    const auto& [usage, action] = found->second;

    // "drag X1 Y1 X2 Y2" has four blanks and so four parameters, which is why a usage must put
    // exactly one blank between words.
    const auto parameters = static_cast<std::size_t>(std::ranges::count(usage, ' '));
    std::vector<std::string> words;
    while (!line.empty()) {
        // For "shot my file.png" the first word is already the last parameter, so it takes "my
        // file.png" whole, and the exchange empties `line` to end the loop. A command without
        // parameters never gets here with a match, so extra words are split off and fail the count
        // below.
        words.emplace_back(words.size() + 1 == parameters ? Unquote(std::exchange(line, {}))
                                                          : TakeWord(line));
    }
    if (words.size() != parameters) throw DriveError("Expected: " + usage);
    action(driver, Arguments(std::move(words)));
}

void RequireNoUncaught(Driver& driver) {
    const std::vector<std::string> messages = driver.TakeUncaught();
    if (!messages.empty()) throw DriveError("Uncaught exception: " + messages.front());
}

}  // namespace quoffles
