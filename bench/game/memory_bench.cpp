/*
 * Measures how long a launch takes, how much heap and texture memory the valley needs at two
 * quality levels, and how both grow over many trips and restarts. LookAround, CloseUp and Trip
 * drive the game, while a ResidentTextures set gathers what the frames draw. The sets depend on
 * the order of the steps, since a set knows only the textures of frames noted in it.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "app/quoffles_game.h"
#include "bench/game/game_bench.h"
#include "economy/player/player.h"
#include "engine/assets/assets.h"
#include "engine/graphics/renderer.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "play/camera/area_manager.h"
#include "play/level/import_level.h"
#include "tests/play/travel_map_taps.h"
#include "ui/scenes/scene_director.h"

// Launch, memory at either quality, and what stays behind after many trips and restarts.

namespace quoffles::bench {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// Can be asked in any frame of a launch: the checks run from left to right, so ImportLevel's
// instance is touched only once it exists. The valley counts as drawn when the director's ground
// is no longer active.
bool ValleyDrawn() {
    return Service<Scenes>().IsLoaded(SceneDirector::SCENE_GAME) && ImportLevel::HasInstance() &&
           ImportLevel::Instance()->IsLevelLoaded() && !SceneDirector::Instance()->Ground().IsActive();
}

/// From nothing to the first frame that shows the valley: the processor's seconds, at the driver's pace,
/// which runs each frame as soon as the last is done and waits for every exchange with the servers.
void LaunchToTheFirstFrameOfTheValley(benchmark::State& state) {
    // Argument 0 gives each run an empty folder, and argument 1 lets all runs share a folder that
    // has been played in.
    const bool again = state.range(0) != 0;
    TempFolder folder;
    DriveOptions options;
    options.launch.size = {540, 960};
    options.launch.mute = true;
    if (again) {
        // A game played once before, so that the launch reads a save.
        options.launch.dataDir = folder.Path("played");
        // Lives only in this block, so the first game is closed before a timed one opens its
        // folder. The options are passed as a copy because the runs below use them again.
        Driver first(QuofflesGame(), options);
        first.WaitUntil(ValleyDrawn);
        first.Wait(3);
    }
    std::vector<double> seconds;
    std::vector<double> frames;
    for (int run = 0; [[maybe_unused]] auto _ : state) {
        if (!again) options.launch.dataDir = folder.Path(fmt::format("new{}", run++));
        // The clock includes the building of the driver but not its closing, which comes after the
        // time is stored. The benchmark's own time per iteration does include the closing, so
        // seconds_median is the figure for the launch.
        const auto start = std::chrono::steady_clock::now();
        Driver driver(QuofflesGame(), options);
        int count = 0;
        // The limit ends a launch that never shows the valley; such a run reports 3000 frames.
        for (; !ValleyDrawn() && count < 3000; ++count) driver.RunFrames(1);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        frames.push_back(count);
    }
    state.counters["seconds_median"] = SpreadOf(seconds).median;
    state.counters["frames"] = SpreadOf(frames).median;
}
BENCHMARK(LaunchToTheFirstFrameOfTheValley)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

/// Goes round the valley at the widest zoom, so that every part of it has been drawn once.
void LookAround(Driver& driver, ResidentTextures& textures) {
    AreaManager& area = *AreaManager::Instance();
    // Stops just short of the limit because the zoom is a float, and after 40 notches in any case.
    for (int notch = 0; notch < 40 && area.Zoom() < area.MaxZoom() - 0.01f; ++notch) driver.Wheel(-1);
    const Vec3 home = area.CameraPosition();
    const float step = area.Zoom();
    // Makes 13 by 13 stops, 169 views in all. At a zoom of 10 the outermost ones lie 60 units from
    // home along each axis.
    for (int y = -6; y <= 6; ++y) {
        for (int x = -6; x <= 6; ++x) {
            area.SetCameraPosition(home +
                                   Vec3(static_cast<float>(x) * step, static_cast<float>(y) * step, 0));
            // Both frames are noted, so a texture that is first drawn in the second one counts as
            // well.
            TimedFrame(driver, &textures);
            TimedFrame(driver, &textures);
            if (const char* batches = std::getenv("QUOFFLES_BENCH_BATCHES");
                batches && batches == std::string_view("texels")) {
                const DrawList& frame = Service<Renderer>().Frame();
                for (const DrawList::Batch& batch : frame.Batches()) {
                    if (!batch.texture) continue;
                    const Vec2i size = batch.texture->Size();
                    // Three indices make a triangle, and only its first corner is printed. A uv of
                    // (0.5, 0.25) on a texture of 1024 by 512 is texel (512, 128).
                    for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount;
                         i += 3) {
                        const Vec2 texel = frame.Vertices()[frame.Indices()[i]].uv * Vec2(size);
                        std::fprintf(stderr, "texel %dx%d %p %g %g\n", size.x, size.y,
                                     static_cast<const void*>(batch.texture.get()), texel.x, texel.y);
                    }
                }
            }
        }
    }
    // CloseUp doesn't move the camera and relies on this return to be over the house.
    area.SetCameraPosition(home);
    for (int frame = 0; frame < 30; ++frame) TimedFrame(driver, &textures);
}

/// Zooms in as far as the wheel goes, over the house.
void CloseUp(Driver& driver, ResidentTextures& textures) {
    AreaManager& area = *AreaManager::Instance();
    for (int notch = 0; notch < 40 && area.Zoom() > area.MinZoom() + 0.01f; ++notch) driver.Wheel(1);
    for (int frame = 0; frame < 30; ++frame) TimedFrame(driver, &textures);
}

void HeapAndTextures(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        BenchGame game;
        Driver& driver = game.GetDriver();
        // Holds only what the starting view draws, before any zooming or moving.
        ResidentTextures usual;
        for (int frame = 0; frame < 30; ++frame) TimedFrame(driver, &usual);
        state.counters["textures_high_usual_mib"] = static_cast<double>(usual.Bytes()) / kMiB;

        // A new set for the whole round; it is used again at the end of the pass, so it has to
        // outlive the low quality part.
        ResidentTextures textures;
        LookAround(driver, textures);
        state.counters["heap_high_mib"] = static_cast<double>(HeapBytes()) / kMiB;
        state.counters["textures_high_mib"] = static_cast<double>(textures.Bytes()) / kMiB;
        state.counters["textures_high_count"] = static_cast<double>(textures.Count());
        state.counters["resident_high_mib"] = static_cast<double>(ResidentBytes()) / kMiB;
        if (std::getenv("QUOFFLES_BENCH_BATCHES")) {
            for (const Vec2i& size : textures.Sizes())
                std::fprintf(stderr, "texture %dx%d\n", size.x, size.y);
        }

        Player::Instance()->SetQualityLevel(0);
        driver.Wait(1);
        // Starts empty after the change of quality, so textures drawn only at the high level don't
        // add to the low figures.
        ResidentTextures low;
        LookAround(driver, low);
        state.counters["heap_low_mib"] = static_cast<double>(HeapBytes()) / kMiB;
        state.counters["textures_low_mib"] = static_cast<double>(low.Bytes()) / kMiB;

        // Close up, the full sizes of all that shows come back.
        CloseUp(driver, low);
        state.counters["textures_low_closest_mib"] = static_cast<double>(low.Bytes()) / kMiB;
        Player::Instance()->SetQualityLevel(1);
        driver.Wait(1);
        // Goes on with the set of the first round: the figure covers the textures from then that
        // are still alive and those drawn close up now.
        CloseUp(driver, textures);
        state.counters["textures_high_closest_mib"] = static_cast<double>(textures.Bytes()) / kMiB;
    }
}
// The counters are set, not summed, so a further iteration would only overwrite them.
BENCHMARK(HeapAndTextures)->Iterations(1)->Unit(benchmark::kMillisecond);

/// To the travel map and home again.
void Trip(Driver& driver) {
    // Ends with the valley drawn again, the state from which the next trip can open the map.
    TravelMapTaps::OpenTheMap(driver);
    TravelMapTaps::TapHome(driver);
    driver.WaitUntil(ValleyDrawn);
    driver.Wait(1);
}

// Looks for growth by comparing an early note with a late one, which keeps the cost of the first
// few rounds out of the difference. If the heap rises by 9 MiB from trip10 to trip100, each of the
// 90 trips between has left about 0.1 MiB.
void GrowthOverTripsAndRestarts(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        BenchGame game;
        Driver& driver = game.GetDriver();
        // One set serves all the trips and restarts, so a texture that outlives the game that
        // loaded it still shows in the figures.
        ResidentTextures textures;
        const auto note = [&](const char* name) {
            // The trips themselves note nothing; these ten frames add the textures of the view at
            // home.
            for (int frame = 0; frame < 10; ++frame) TimedFrame(driver, &textures);
            state.counters[std::string(name) + "_heap_mib"] = static_cast<double>(HeapBytes()) / kMiB;
            state.counters[std::string(name) + "_textures_mib"] =
                static_cast<double>(textures.Bytes()) / kMiB;
        };
        for (int trip = 1; trip <= 100; ++trip) {
            Trip(driver);
            if (trip == 10) note("trip10");
        }
        note("trip100");
        for (int restart = 1; restart <= 20; ++restart) {
            // Relaunches within the same Driver object, so the reference taken above stays valid.
            game.Relaunch();
            if (restart == 2) note("restart2");
        }
        note("restart20");
    }
}
BENCHMARK(GrowthOverTripsAndRestarts)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quoffles::bench
