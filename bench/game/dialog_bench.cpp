/*
 * Opens, one after another, the dialogs that the manager routes and that have a sample request,
 * times each opening and closes the dialog before the next. The times then become counters, and a
 * list on stderr names each dialog.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <typeindex>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/game/game_bench.h"
#include "engine/base/type_name.h"
#include "tests/play/route_samples.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/dialog_manager.h"

// The first opening of each dialog that the game routes, from the request to the frame that shows it.

namespace quoffles::bench {
namespace {

struct Opening {
    std::string name;
    double milliseconds;
};

// Holds for a single iteration: a second pass would reopen dialogs that had already been shown.
void OpenEachDialogTheFirstTime(benchmark::State& state) {
    BenchGame game({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    Driver& driver = game.GetDriver();
    std::vector<Opening> openings;
    for ([[maybe_unused]] auto _ : state) {
        for (const std::type_info* request : DialogManager::Instance()->RoutedRequests()) {
            const auto sample = RouteSamples().find(*request);
            // A routed request without a sample is passed over, so the dialogs counter may be
            // lower than the number of routes.
            if (sample == RouteSamples().end()) continue;
            // One alone, to profile it.
            if (const char* only = std::getenv("QUOFFLES_BENCH_DIALOG"); only && TypeName(*request) != only)
                continue;
            Handle<BaseDialog> dialog;
            // Covers the request and one frame; the handle is declared outside so that the result
            // can be checked once the clock has stopped.
            const double seconds = SecondsOf([&] {
                dialog = sample->second();
                driver.RunFrames(1);
            });
            openings.push_back({TypeName(*request), seconds * 1000});
            // A dialog that failed to open keeps its time in the figures and is only marked in the
            // list.
            if (!dialog || !dialog->IsOpen()) openings.back().name += " (did not open)";
            driver.Wait(0.5);
            // Repeats until no dialog is left, so that the next opening isn't timed on top of this
            // one. Each wait outlasts a message's lifetime. The break leaves only this inner loop,
            // for a game that has stopped running.
            while (DialogManager::Instance()->HasOpenedDialogs()) {
                driver.Back();
                driver.Wait(DialogManager::kMessageLifetime + 0.2);
                if (!driver.IsRunning()) break;
            }
            driver.Wait(0.3);
        }
    }
    std::ranges::sort(openings, std::ranges::greater{}, &Opening::milliseconds);
    std::vector<double> times;
    times.reserve(openings.size());
    for (const Opening& opening : openings) times.push_back(opening.milliseconds);
    // With no openings, as when the variable names no dialog, the spread is all zeros.
    const FrameSpread spread = SpreadOf(times);
    state.counters["dialogs"] = static_cast<double>(openings.size());
    state.counters["median_ms"] = spread.median;
    state.counters["slowest_ms"] = spread.worst;
    // Strictly more: a time of exactly 8 ms isn't counted.
    state.counters["over_8ms"] =
        static_cast<double>(std::ranges::count_if(times, [](double time) { return time > 8; }));
    std::fprintf(stderr, "Dialogs at %dx%d, slowest first:\n", static_cast<int>(state.range(0)),
                 static_cast<int>(state.range(1)));
    for (const Opening& opening : openings)
        std::fprintf(stderr, "%8.2f ms  %s\n", opening.milliseconds, opening.name.c_str());
}
BENCHMARK(OpenEachDialogTheFirstTime)->Args({540, 960})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quoffles::bench
