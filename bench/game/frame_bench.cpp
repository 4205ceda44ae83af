#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/game/allocation_count.h"
#include "bench/game/game_bench.h"
#include "board/grid/board.h"
#include "core/level/shipped_level.h"
#include "engine/base/bytes.h"
#include "engine/data/json_members.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/shipped_files.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/widgets/layout/layout_system.h"
#include "play/camera/area_manager.h"

// Frames of the real game in its shipped valley: panning the fullest view, the same among ten times the
// objects, standing idle and minimised.

namespace quoffles::bench {
namespace {

constexpr int kPannedFrames = 900;

/// Zooms out as far as the wheel goes, and puts the view where it draws the most, or at `spot`. Gives
/// where the view is.
Vec3 ShowTheFullestView(Driver& driver, std::optional<Vec3> spot = {}) {
    AreaManager& area = *AreaManager::Instance();
    for (int notch = 0; notch < 40 && area.Zoom() < area.MaxZoom() - 0.01f; ++notch) {
        driver.Wheel(-1);
        driver.RunFrames(2);
    }
    driver.Wait(1);
    const Vec3 home = area.CameraPosition();
    const float step = area.Zoom() / 2;
    Vec3 fullest = home;
    std::size_t most = 0;
    for (int y = -4; y <= 4 && !spot; ++y) {
        for (int x = -4; x <= 4; ++x) {
            area.SetCameraPosition(home +
                                   Vec3(static_cast<float>(x) * step, static_cast<float>(y) * step, 0));
            driver.RunFrames(3);
            if (QuadsDrawn() > most) {
                most = QuadsDrawn();
                fullest = area.CameraPosition();
            }
        }
    }
    area.SetCameraPosition(spot.value_or(fullest));
    driver.Wait(1);
    if (const char* shots = std::getenv("QUOFFLES_BENCH_SHOTS"))
        driver.SaveScreenshot(fmt::format("{}/fullest-{}x{}.png", shots, Service<Screen>().Size().x,
                                          Service<Screen>().Size().y));
    if (const char* batches = std::getenv("QUOFFLES_BENCH_BATCHES")) {
        // With "texels" each batch has a line of its own, followed by the texel of each triangle's first
        // corner and its texture's address, to find its sprite in the catalogue.
        const bool texels = std::string_view(batches) == "texels";
        const DrawList& frame = Service<Renderer>().Frame();
        std::map<const Texture*, int> pages;
        for (const DrawList::Batch& batch : frame.Batches()) {
            const int page =
                pages.try_emplace(batch.texture.get(), static_cast<int>(pages.size())).first->second;
            const Vec2i size = batch.texture ? batch.texture->Size() : Vec2i();
            std::fprintf(stderr, texels ? "batch %d(%dx%d):%d:%u\n" : "%d(%dx%d):%d:%u ", page, size.x,
                         size.y, batch.halvings, batch.indexCount / 6);
            if (!texels || !batch.texture) continue;
            for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
                const Vec2 texel = frame.Vertices()[frame.Indices()[i]].uv * Vec2(size);
                std::fprintf(stderr, "texel %dx%d %p %g %g\n", size.x, size.y,
                             static_cast<const void*>(batch.texture.get()), texel.x, texel.y);
            }
        }
        std::fprintf(stderr, texels ? "frame\n" : "\n");
    }
    return area.CameraPosition();
}

/// A finger holds the board and circles over it, one frame a step, so that the view goes round the fullest
/// spot and never stops.
void Pan(benchmark::State& state, BenchGame& game, std::optional<Vec3> spot = {}) {
    Driver& driver = game.GetDriver();
    ShowTheFullestView(driver, spot);
    driver.SetWaitsForBackgroundWork(false);
    const Vec2 centre = Service<Screen>().Bounds().Center();
    constexpr float kReach = 90;
    driver.Press(centre + Vec2(kReach, 0));
    for (int frame = 0; frame < 10; ++frame) driver.MoveTo(centre + Vec2(kReach - frame, 0));

    std::vector<double> frames;
    std::vector<double> calls;
    std::vector<double> quads;
    int step = 0;
    for ([[maybe_unused]] auto _ : state) {
        const float turn = static_cast<float>(++step) * 0.05f;
        const Vec2 point = centre + kReach * Vec2(std::cos(turn), std::sin(turn));
        frames.push_back(SecondsOf([&] { driver.MoveTo(point); }) * 1000);
        calls.push_back(static_cast<double>(DrawCalls()));
        quads.push_back(static_cast<double>(QuadsDrawn()));
    }
    driver.Release();
    const FrameSpread spread = SpreadOf(frames);
    state.counters["median_ms"] = spread.median;
    state.counters["p99_ms"] = spread.p99;
    state.counters["worst_ms"] = spread.worst;
    state.counters["draw_calls"] = SpreadOf(calls).median;
    state.counters["draw_calls_most"] = SpreadOf(calls).worst;
    state.counters["quads"] = SpreadOf(quads).median;
    state.counters["zoom"] = AreaManager::Instance()->Zoom();
}

void PanTheFullestView(benchmark::State& state) {
    BenchGame game({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    Pan(state, game);
}
BENCHMARK(PanTheFullestView)
    ->Args({540, 960})
    ->Args({960, 540})
    ->Iterations(kPannedFrames)
    ->Unit(benchmark::kMillisecond);

/// The shipped valley with ten times its objects again, as garbage on the cells of every second row of the
/// land that lies so far from the house that none of it shows in the widest view around the house.
void ProvideACrowdedValley() {
    const Bytes mapBytes = Service<ShippedFiles>().Read("content/levels/valley.map");
    const std::string map(ByteView(mapBytes).begin(), ByteView(mapBytes).end());
    LevelData level = ShippedLevel::ReadObjects(ShippedLevel::kValley);
    const std::size_t extra = level.objects.size() * 10;

    Vec2i origin{};
    std::vector<std::string> rows;
    std::istringstream lines(map);
    bool inMap = false;
    for (std::string line; std::getline(lines, line);) {
        if (inMap)
            rows.push_back(line);
        else if (line.starts_with("origin "))
            std::istringstream(line.substr(7)) >> origin.x >> origin.y;
        else if (line == "map")
            inMap = true;
    }
    const char* kinds[] = {"ga_tree", "ga_fir", "ga_bush", "ga_stone", "ga_stump", "ga_grass"};
    std::size_t added = 0;
    for (std::size_t row = 0; row < rows.size() && added < extra; row += 2) {
        for (std::size_t column = 0; column < rows[row].size() && added < extra; ++column) {
            if (rows[row][column] == '.') continue;
            const Cell cell =
                Cell(origin.x, origin.y) + Cell(static_cast<int>(column), static_cast<int>(row));
            const Cell away = cell - AreaManager::kHomeCell;
            if (std::abs(away.x) + std::abs(away.y) < 240) continue;
            level.objects.push_back(LevelObject::Create(kinds[added % std::size(kinds)], cell, {}, false,
                                                        fmt::format("crowd_{}", added)));
            ++added;
        }
    }
    Provide<ShippedLevel>(ShippedLevel::kValley, map, ToJsonText(level));
}

void PanTheFullestViewAmongTenTimesTheObjects(benchmark::State& state) {
    // Where the shipped valley is fullest: the crowd may be fuller, but this is the view to compare.
    const Vec3 spot = [] {
        BenchGame shipped;
        return ShowTheFullestView(shipped.GetDriver());
    }();
    BenchGame game({540, 960}, ProvideACrowdedValley);
    Pan(state, game, spot);
    state.counters["objects"] =
        static_cast<double>(AreaManager::Instance()->GetBoard()->LevelObjects().size());
}
BENCHMARK(PanTheFullestViewAmongTenTimesTheObjects)->Iterations(kPannedFrames)->Unit(benchmark::kMillisecond);

/// Nothing is touched: the hedgehog idles, the clock ticks and the HUD stands.
void IdleFrame(benchmark::State& state) {
    BenchGame game;
    Driver& driver = game.GetDriver();
    driver.SetWaitsForBackgroundWork(false);
    driver.Wait(3);
    std::vector<double> frames;
    std::vector<double> allocations;
    std::vector<double> layouts;
    for ([[maybe_unused]] auto _ : state) {
        const std::uint64_t allocated = AllocationsOnThisThread();
        const std::uint64_t laidOut = Service<LayoutSystem>().LayoutsRun();
        frames.push_back(TimedFrame(driver));
        allocations.push_back(static_cast<double>(AllocationsOnThisThread() - allocated));
        layouts.push_back(static_cast<double>(Service<LayoutSystem>().LayoutsRun() - laidOut));
    }
    if (std::getenv("QUOFFLES_BENCH_ALLOCATIONS")) {
        // Where the idle frames allocate, for addr2line.
        std::vector<std::string> traces;
        TraceAllocations(&traces);
        for (int frame = 0; frame < 5; ++frame) driver.RunFrames(1);
        TraceAllocations(nullptr);
        for (const std::string& trace : traces) std::fprintf(stderr, "--\n%s", trace.c_str());
    }
    state.counters["median_ms"] = SpreadOf(frames).median;
    state.counters["allocations_median"] = SpreadOf(allocations).median;
    state.counters["allocations_most"] = SpreadOf(allocations).worst;
    state.counters["layouts_median"] = SpreadOf(layouts).median;
    state.counters["layouts_most"] = SpreadOf(layouts).worst;
}
BENCHMARK(IdleFrame)->Iterations(900)->Unit(benchmark::kMillisecond);

/// A minimised window pauses the engine: the frames that the host would run draw nothing.
void Minimised(benchmark::State& state) {
    BenchGame game;
    Driver& driver = game.GetDriver();
    driver.Pause();
    int drawn = 0;
    Engine::Current().On(Phase::Draw).Connect(game.GetDriver(), [&] { ++drawn; });
    for ([[maybe_unused]] auto _ : state) Engine::Current().RunFrame(Driver::kStep);
    state.counters["frames_drawn"] = drawn;
    driver.Resume();
    state.counters["frames_drawn_after_resume"] = drawn;
}
BENCHMARK(Minimised)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quoffles::bench
