/*
 * Compares the screen's pixel count with that of a 720 by 1280 picture and remembers whether low
 * resolution is wanted. Start fills the shared Measurement, and the static methods read it, so
 * before Start they report false and UpdateResolution changes nothing.
 */
#include "core/display/screen_resolution.h"

#include <cstdint>

#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

constexpr Vec2i kOptimalPortraitResolution{720, 1280};
constexpr Vec2i kOptimalLandscapeResolution{1280, 720};

struct Measurement {
    Vec2i basePortraitResolution;
    Vec2i baseLandscapeResolution;
    bool canUseOptimal = false;
    bool prevLowRes = false;
};

Measurement& Measured() {
    return Service<Measurement>();
}

bool IsLandscape() {
    return Service<Screen>().GetOrientation() == Orientation::Landscape;
}

Vec2i BaseResolution() {
    return IsLandscape() ? Measured().baseLandscapeResolution : Measured().basePortraitResolution;
}

Vec2i OptimalResolution() {
    return IsLandscape() ? kOptimalLandscapeResolution : kOptimalPortraitResolution;
}

std::int64_t Pixels(Vec2i resolution) {
    return std::int64_t{resolution.x} * resolution.y;
}

}  // namespace

bool ScreenResolution::CanUseOptimal() {
    return Measured().canUseOptimal;
}

void ScreenResolution::UpdateResolution(bool lowRes) {
    if (CanUseOptimal()) Measured().prevLowRes = lowRes;
}

bool ScreenResolution::IsLowResWanted() {
    return Measured().prevLowRes;
}

void ScreenResolution::Start() {
    const Vec2i size = Service<Screen>().Size();
    // The size for the other orientation is the measured one with its sides swapped.
    const Vec2i turned{size.y, size.x};
    Measured().baseLandscapeResolution = IsLandscape() ? size : turned;
    Measured().basePortraitResolution = IsLandscape() ? turned : size;
    // Must follow the two assignments above, which BaseResolution reads. A 1080 by 1920 screen has
    // 2,073,600 pixels against 921,600, so the result is true; a 720 by 1280 screen gives false,
    // since equal counts don't qualify.
    Measured().canUseOptimal = Pixels(OptimalResolution()) < Pixels(BaseResolution());

    Log::Info("Base resolution: {0}x{1}", size.x, size.y);
    if (CanUseOptimal()) Log::Info("\u0421an be used optimal");
}

}  // namespace quoffles
