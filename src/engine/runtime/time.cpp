/*
 * Keeps game time and real time side by side and moves both in Advance, once a frame. The readings
 * live in a service, so each engine starts again from zero.
 */
#include "engine/runtime/time.h"

#include <algorithm>

#include "engine/runtime/service.h"

namespace quoffles::Time {
namespace {

struct FrameClock {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
};

}  // namespace

double Now() {
    return Service<FrameClock>().now;
}

float Delta() {
    return Service<FrameClock>().delta;
}

double RealNow() {
    return Service<FrameClock>().realNow;
}

float RealDelta() {
    return Service<FrameClock>().realDelta;
}

std::int64_t FrameCount() {
    return Service<FrameClock>().frame;
}

float Scale() {
    return Service<FrameClock>().scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, so that game time can stand still but not run backwards.
    Service<FrameClock>().scale = std::max(scale, 0.0f);
}

void Advance(double seconds) {
    FrameClock& clock = Service<FrameClock>();
    // The limit applies before the scale: a frame of 0.5 s at scale 2 adds 2/3 s to game time and
    // 0.5 s to real time.
    const double step = std::min(seconds, kLongestStep) * clock.scale;
    clock.now += step;
    clock.delta = static_cast<float>(step);
    clock.realNow += seconds;
    clock.realDelta = static_cast<float>(seconds);
    ++clock.frame;
}

}  // namespace quoffles::Time
