#include <benchmark/benchmark.h>

#include "bench/game/game_bench.h"
#include "bench/no_disk.h"
#include "board/grid/board.h"
#include "board/objects/board_object.h"
#include "engine/runtime/service.h"
#include "play/camera/area_manager.h"
#include "save/container/transaction.h"
#include "save/game_state/game_state_service.h"
#include "save/texts/file_crypt.h"

// A local save of everything that the game holds, in its shipped valley: every participant stages its text,
// and the transaction builds the container's image. The disk is left out. The first save of a new game
// writes a record for every piece of garbage, with the hit count that it drew; the second benchmark has
// every object on the board write its record, as many as that or more.

namespace quoffles::bench {
namespace {

/// Saves at every step, with every object on the board marked as changed first when `everyRecord`.
void Save(benchmark::State& state, bool everyRecord) {
    BenchGame game;
    Driver& driver = game.GetDriver();
    driver.Wait(2);
    driver.SetWaitsForBackgroundWork(false);
    Provide<Files, NoDisk>();
    const GameStateService& saving = *GameStateService::Instance();
    std::vector<double> staging;
    std::vector<double> committing;
    std::size_t records = 0;
    for (int step = 0; [[maybe_unused]] auto _ : state) {
        if (!FS::Transaction::IsOpen()) FS::Transaction::Begin();
        if (everyRecord) {
            state.PauseTiming();
            records = 0;
            for (BoardObject& object : AreaManager::Instance()->GetBoard()->GetBoardObjects()) {
                if (!object.Persistent() || object.Id().empty()) continue;
                object.SetModified(true);
                ++records;
            }
            state.ResumeTiming();
        }
        staging.push_back(SecondsOf([&] { saving.SaveGameLocal(SaveFlags::ALL); }) * 1000);
        // Something has always changed, so that the commit builds the image anew, as it does in play.
        FileCrypt::WriteAllText("save/bench_step.sv", std::to_string(++step));
        committing.push_back(SecondsOf([] { FS::Transaction::End(); }) * 1000);
        FS::Transaction::Begin();
    }
    state.counters["stage_median_ms"] = SpreadOf(staging).median;
    state.counters["commit_median_ms"] = SpreadOf(committing).median;
    std::size_t bytes = 0;
    for (const ByteView entry : FS::Transaction::PeekAll()) bytes += entry.size();
    state.counters["entries"] = static_cast<double>(FS::Transaction::PeekAll().size());
    state.counters["container_kib"] = static_cast<double>(bytes) / 1024;
    if (everyRecord) state.counters["records"] = static_cast<double>(records);
}

void LocalSaveOfEverything(benchmark::State& state) {
    Save(state, false);
}
BENCHMARK(LocalSaveOfEverything)->Iterations(200)->Unit(benchmark::kMillisecond);

void LocalSaveOfEverythingWithEveryRecord(benchmark::State& state) {
    Save(state, true);
}
BENCHMARK(LocalSaveOfEverythingWithEveryRecord)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quoffles::bench
