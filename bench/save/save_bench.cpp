#include <benchmark/benchmark.h>

#include "bench/no_disk.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/service.h"
#include "save/container/transaction.h"
#include "save/texts/file_crypt.h"

namespace quoffles {
namespace {

const std::string kObjectText(200, 'x');

void Commit() {
    FS::Transaction::End();
    FS::Transaction::Begin();
}

/// Leaves a transaction open on a container with that many board objects.
void FillContainer(std::int64_t objects) {
    Provide<Files, NoDisk>();
    FileCrypt::Exists("save/manifest.json");
    FS::Transaction::Begin();
    for (int i = 0; i < objects; ++i)
        FileCrypt::WriteAllText(fmt::format("save/objects/{}.json", i), kObjectText);
    Commit();
}

void StageOneObject(benchmark::State& state) {
    const Engine engine;
    FillContainer(state.range(0));
    for ([[maybe_unused]] auto _ : state) FileCrypt::WriteAllText("save/objects/7.json", kObjectText);
}
BENCHMARK(StageOneObject)->Arg(500)->Arg(20'000)->Unit(benchmark::kMicrosecond);

/// The container's and the cipher's share in a local save of everything: 19 texts of 8 KiB.
void StageEveryFeature(benchmark::State& state) {
    const Engine engine;
    FillContainer(500);
    const std::string text(8192, 'x');
    for ([[maybe_unused]] auto _ : state) {
        for (int i = 0; i < 19; ++i) FileCrypt::WriteAllText(fmt::format("save/{}.sv", i), text);
    }
}
BENCHMARK(StageEveryFeature)->Unit(benchmark::kMicrosecond);

/// A commit builds the whole image, so it grows with the container.
void CommitOneObject(benchmark::State& state) {
    const Engine engine;
    FillContainer(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        FileCrypt::WriteAllText("save/objects/7.json", kObjectText);
        Commit();
    }
}
BENCHMARK(CommitOneObject)->Arg(500)->Arg(20'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quoffles
