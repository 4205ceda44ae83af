#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/base/geometry.h"
#include "engine/graphics/card_sizes.h"
#include "tests/driver/driver.h"
#include "tests/support/temp_folder.h"

// What the benchmarks of the whole game share: the real game on a data folder of its own, driven as the
// play tests drive it, and the measures that they report.

namespace quoffles::bench {

/// The real game with the shipped valley, on a new data folder that goes with it.
class BenchGame {
public:
    /// Launches and waits until the valley is uncovered and the stories of arrival are closed. `prepare`
    /// runs at each launch, before the game starts.
    explicit BenchGame(Vec2i size = {540, 960}, std::function<void()> prepare = {});

    Driver& GetDriver() { return *m_Driver; }
    /// Closes and launches again on the same folder, and waits for the valley as at first.
    void Relaunch();
    /// Waits until the valley is on the screen and its first stories are closed.
    void WaitForTheValley();

private:
    TempFolder m_Folder;
    std::optional<Driver> m_Driver;
};

/// Seconds of the processor's wall clock that `work` takes.
double SecondsOf(const std::function<void()>& work);

/// The median and the 99th percentile of a series of frames, in milliseconds.
struct FrameSpread {
    double median = 0;
    double p99 = 0;
    double worst = 0;
};
FrameSpread SpreadOf(std::vector<double> milliseconds);

/// Bytes that malloc has handed out and not had back, over all threads.
std::size_t HeapBytes();
/// The process's resident memory, as the system counts it.
std::size_t ResidentBytes();

/// The textures that a window would keep on the graphics card: each one that a frame has drawn, for as
/// long as it lives, with the sizes of it that the window's painter keeps.
class ResidentTextures {
public:
    /// Notes the textures of the frame that was drawn last.
    void Note();
    std::size_t Bytes() const { return m_Card.Bytes(); }
    std::size_t Count() const { return m_Card.Count(); }
    /// Each one's size in texels, largest first.
    std::vector<Vec2i> Sizes() const { return m_Card.Sizes(); }

private:
    CardSizes m_Card;
};

/// Runs one frame and gives its milliseconds, with the frame's textures noted.
double TimedFrame(Driver& driver, ResidentTextures* textures = nullptr);

/// Draw calls in the last frame: a window paints each batch with one call.
std::size_t DrawCalls();
/// Quads' worth of vertices in the last frame.
std::size_t QuadsDrawn();

}  // namespace quoffles::bench
