#include "core/display/screen_resolution.h"

#include <cstdint>

#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

/// The same upright and on its side.
constexpr int kOptimalPixels = 720 * 1280;

struct ResolutionState {
    bool canUseOptimal = false;
    bool lowResWanted = false;
};

}  // namespace

bool ScreenResolution::CanUseOptimal() {
    return Service<ResolutionState>().canUseOptimal;
}

void ScreenResolution::UpdateResolution(bool lowRes) {
    if (CanUseOptimal()) Service<ResolutionState>().lowResWanted = lowRes;
}

bool ScreenResolution::IsLowResWanted() {
    return Service<ResolutionState>().lowResWanted;
}

void ScreenResolution::Start() {
    const Vec2i size = Service<Screen>().Size();
    Service<ResolutionState>().canUseOptimal = kOptimalPixels < std::int64_t{size.x} * size.y;

    Log::Info("Base resolution: {0}x{1}", size.x, size.y);
    if (CanUseOptimal()) Log::Info("\u0421an be used optimal");
}

}  // namespace quoffles
