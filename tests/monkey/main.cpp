// quoffles-monkey: a long run of the monkey, from a chosen stage of the game, for a seed and a count.

#include <chrono>
#include <filesystem>
#include <iostream>

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/host/command_line.h"
#include "tests/monkey/monkey.h"
#include "tests/monkey/valley_stages.h"
#include "tests/support/temp_folder.h"

namespace quoffles {
namespace {

// What the options set. An option left out keeps the value here, and an empty folder name means
// that none was given.
struct Settings {
    ValleyStage stage = ValleyStage::Early;
    std::uint64_t seed = 1;
    int count = 10'000;
    int runs = 1;
    std::string cache;
    std::string shots;
};

// Turns an option's text into a number or throws with that text in the message. For the unsigned
// seed the comparison with zero can never hold, so there a minus sign is the parser's to refuse.
template <class Number>
Number ParseOrThrow(const std::string& text) {
    const auto number = ParseNumber<Number>(text);
    if (!number || *number < Number(0))
        throw std::invalid_argument('"' + text + "\" is no whole number from 0 up");
    return *number;
}

// The seed comes in apart from the settings, as settings.seed is only that of the first run.
void Print(const Settings& settings, std::uint64_t seed, const Monkey::Figures& figures, double seconds) {
    std::cout << fmt::format(
        "{} seed {}: {} inputs ({} refused), {} back checks (at most {} presses), {} restarts, "
        "{:.0f} s skipped, {:.1f} s\n",
        NameOf(settings.stage), seed, figures.inputs, figures.refused, figures.backChecks,
        figures.mostBackPresses, figures.relaunches, figures.skippedSeconds, seconds);
    std::string actions;
    for (const auto& [action, count] : figures.byAction) actions += fmt::format(" {} {}", action, count);
    std::cout << "  inputs:" << actions << "\n";
    for (const auto& [group, count] : figures.errors)
        std::cout << fmt::format("  error x{}: {}\n", count, group);
    if (!figures.fault.empty()) {
        // A run stops at its first fault, so figures.inputs is the number of the last input made.
        // The stage and the seed are written as options, ready for starting the same run again.
        std::cout << fmt::format("FAULT at input {} of --stage {} --seed {}: {}\n", figures.inputs,
                                 NameOf(settings.stage), seed, figures.fault);
        for (const std::string& input : figures.lastInputs) std::cout << "  " << input << "\n";
    }
    // A crash in a later run must not take this one's figures with it.
    std::cout.flush();
}

// The option handlers fill settings through a reference, and the body passed to Run reads them
// from there; what the body returns is the exit code.
int Main(int argc, char** argv) {
    Settings settings;
    CommandLine commandLine("quoffles-monkey",
                            "Plays Quoffles with random inputs from an early, a middle or a late valley, "
                            "without a display, and stops "
                            "at the first crash, fatal dialog, negative counter, unexplained gold or back "
                            "key that does not free the "
                            "board. A run with seed S is repeated by the same seed.");
    commandLine.Add("--stage", "NAME", "early, middle or late (default: early)",
                    [&](const std::string& text) {
                        const std::optional<ValleyStage> stage = ParseValleyStage(text);
                        if (!stage)
                            throw std::invalid_argument('"' + text + "\" is no stage: early, middle or late");
                        settings.stage = *stage;
                    });
    commandLine.Add("--seed", "N", "The first run's seed (default: 1)",
                    [&](const std::string& text) { settings.seed = ParseOrThrow<std::uint64_t>(text); });
    commandLine.Add("--count", "N", "Inputs in each run (default: 10000)",
                    [&](const std::string& text) { settings.count = ParseOrThrow<int>(text); });
    commandLine.Add("--runs", "N", "Runs one after the other, with the seeds that follow (default: 1)",
                    [&](const std::string& text) { settings.runs = ParseOrThrow<int>(text); });
    commandLine.Add("--valleys", "FOLDER",
                    "Keeps the made valleys there for the next time (default: made anew)",
                    [&](const std::string& text) { settings.cache = text; });
    commandLine.Add("--shots", "FOLDER", "Saves the screen there at a fault",
                    [&](const std::string& text) { settings.shots = text; });

    return commandLine.Run(argc, argv, [&](const LaunchOptions& launch) {
        // Holds each run's data and, without --valleys, the made valleys too, so that the runs of
        // one start can share them.
        const TempFolder folder;
        const std::string cache = settings.cache.empty() ? folder.Path("valleys") : settings.cache;
        int faults = 0;
        long inputs = 0;
        for (int run = 0; run < settings.runs; ++run) {
            // With --seed 5 and --runs 3 the seeds are 5, 6 and 7, so a fault in a later run can
            // be repeated alone by its own seed.
            const std::uint64_t seed = settings.seed + std::uint64_t(run);
            const std::string data = folder.Path(fmt::format("run{}", run));
            // Each run plays on its own copy, so it starts from the stage as made and not from
            // where the run before ended.
            CopyValley(settings.stage, cache, data);
            Monkey::Options options{.seed = seed, .count = settings.count};
            if (!settings.shots.empty()) {
                std::filesystem::create_directories(settings.shots);
                options.faultShot = fmt::format("{}/{}-{}.png", settings.shots, NameOf(settings.stage), seed);
            }
            // Taken after the copy, so the time is the monkey's alone. The steady clock does not
            // jump when the system's time is set.
            const auto start = std::chrono::steady_clock::now();
            Monkey monkey(data, launch.size, options);
            const Monkey::Figures figures = monkey.Run();
            Print(settings, seed, figures,
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            inputs += figures.inputs;
            faults += figures.fault.empty() ? 0 : 1;
            // Run has closed the game by now, so its files can go. They go after a fault too, as
            // the seed and not the folder is what repeats it.
            std::filesystem::remove_all(data);
        }
        std::cout << fmt::format("{} inputs in {} runs, {} with a fault\n", inputs, settings.runs, faults);
        // One faulty run among many is enough for the failing exit code. With --runs 0 nothing is
        // played and the result is success.
        return faults == 0 ? 0 : CommandLine::kFailure;
    });
}

}  // namespace
}  // namespace quoffles

int main(int argc, char** argv) {
    return quoffles::Main(argc, argv);
}
