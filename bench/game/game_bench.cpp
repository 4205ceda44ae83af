#include "bench/game/game_bench.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>

#include <malloc.h>
#include <unistd.h>

#include "app/quoffles_game.h"
#include "engine/graphics/halving.h"
#include "engine/graphics/renderer.h"
#include "engine/runtime/service.h"
#include "tests/driver/game_waits.h"

namespace quoffles::bench {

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
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void ResidentTextures::Note() {
    for (const DrawList::Batch& batch : Service<Renderer>().Frame().Batches()) {
        if (batch.texture) m_Seen.try_emplace(batch.texture.get(), batch.texture);
    }
    std::erase_if(m_Seen, [](const auto& entry) { return entry.second.expired(); });
}

std::size_t ResidentTextures::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [address, texture] : m_Seen) {
        const TexturePtr live = texture.lock();
        if (!live) continue;
        Vec2i size = live->Size();
        for (int level = 0; level <= kMaxHalvings; ++level) {
            bytes += static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4;
            size = glm::max((size + 1) / 2, Vec2i(1));
        }
    }
    return bytes;
}

std::size_t ResidentTextures::Count() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(m_Seen, [](const auto& entry) { return !entry.second.expired(); }));
}

std::vector<Vec2i> ResidentTextures::Sizes() const {
    std::vector<Vec2i> sizes;
    for (const auto& [address, texture] : m_Seen) {
        if (const TexturePtr live = texture.lock()) sizes.push_back(live->Size());
    }
    std::ranges::sort(sizes, std::ranges::greater{}, [](Vec2i size) { return size.x * size.y; });
    return sizes;
}

double TimedFrame(Driver& driver, ResidentTextures* textures) {
    const double seconds = SecondsOf([&] { driver.RunFrames(1); });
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
