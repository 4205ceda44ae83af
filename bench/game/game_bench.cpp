/*
 * Launches the real game for the benchmarks and takes their measures of time, memory and drawing.
 * A first launch and a relaunch both end in WaitForTheValley, so that measuring starts from the
 * same settled state. The drawing figures read the renderer's last frame, so a frame has to run
 * before they mean anything.
 */
#include "bench/game/game_bench.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>

#include <malloc.h>
#include <unistd.h>

#include "app/quoffles_game.h"
#include "engine/graphics/renderer.h"
#include "engine/runtime/service.h"
#include "tests/driver/game_waits.h"

namespace quoffles::bench {

// The save lies in m_Folder, which is declared before m_Driver and so outlives it when the object
// is destroyed.
BenchGame::BenchGame(Vec2i size, std::function<void()> prepare) {
    DriveOptions options;
    options.launch.size = size;
    options.launch.dataDir = m_Folder.Path("data");
    options.launch.mute = true;
    options.seed = 1;
    options.prepare = std::move(prepare);
    m_Driver.emplace(QuofflesGame(), std::move(options));
    WaitForTheValley();
}

void BenchGame::Relaunch() {
    m_Driver->Relaunch();
    WaitForTheValley();
}

void BenchGame::WaitForTheValley() {
    Driver& driver = *m_Driver;
    WaitForTheValleyUncovered(driver);
    CloseArrivalStories(driver);
    // The curtains and the greeting's last tweens settle.
    driver.Wait(2);
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy because it sorts. The index is cut down to a whole number: for 900 values the
// median is at 449 and the 99th percentile at 890.
FrameSpread SpreadOf(std::vector<double> milliseconds) {
    if (milliseconds.empty()) return {};
    std::ranges::sort(milliseconds);
    const auto at = [&](double fraction) {
        const auto index = static_cast<std::size_t>(fraction * static_cast<double>(milliseconds.size() - 1));
        return milliseconds[index];
    };
    return {.median = at(0.5), .p99 = at(0.99), .worst = milliseconds.back()};
}

std::size_t HeapBytes() {
    return mallinfo2().uordblks;
}

std::size_t ResidentBytes() {
    // The first two fields are the total and the resident size in pages: 25,600 resident pages of
    // 4,096 bytes are 100 MiB. An unreadable file gives 0.
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void ResidentTextures::Note() {
    m_Card.Note(Service<Renderer>().Frame());
}

double TimedFrame(Driver& driver, ResidentTextures* textures) {
    const double seconds = SecondsOf([&] { driver.RunFrames(1); });
    // Noted after the clock has stopped, so the bookkeeping isn't part of the frame's time.
    if (textures) textures->Note();
    return seconds * 1000;
}

std::size_t DrawCalls() {
    return Service<Renderer>().Frame().Batches().size();
}

std::size_t QuadsDrawn() {
    return Service<Renderer>().Frame().Vertices().size() / 4;
}

}  // namespace quoffles::bench
