#pragma once

#include <cstdint>

/// The frame clock: seconds since the application started, advanced once a frame and never while
/// paused. The wall clock and the uptime belong to the device.
namespace quoffles::Time {

inline constexpr double kLongestStep = 1.0 / 3;

/// Game time: scaled, and a hitch counts as kLongestStep at most.
double Now();
float Delta();

/// Neither scaled nor limited.
double RealNow();
float RealDelta();

/// 0 before the first frame, 1 during it.
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// Starts the next frame. The engine's to call.
void Advance(double seconds);

/// Whether a clock reading has reached `due`, forgiving the rounding of summed frame steps.
constexpr bool HasReached(double now, double due) {
    return now >= due - 1e-6;
}

}  // namespace quoffles::Time
