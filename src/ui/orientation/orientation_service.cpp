#include "ui/orientation/orientation_service.h"

#include "core/settings/auto_rotation.h"
#include "engine/base/utf8.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"

namespace quoffles {
namespace {

constexpr int kPortraitOn = 255;
constexpr int kPortraitOff = 0;

AllowedTurns TurnsFor(bool portrait) {
    return {
        .portrait = portrait, .portraitUpsideDown = portrait, .landscapeLeft = true, .landscapeRight = true};
}

/// The first UTF-16 unit of `text`: a code point beyond the basic plane begins with its high surrogate.
char32_t FirstUtf16Unit(std::string_view text) {
    const char32_t first = TakeCodePoint(text);
    return first > 0xFFFF ? 0xD800 + ((first - 0x10000) >> 10) : first;
}

struct RotationAtLaunch {
    std::optional<AllowedTurns> allowed;
};

}  // namespace

std::optional<AllowedTurns>& OrientationService::StartedScreenSettings() {
    return Service<RotationAtLaunch>().allowed;
}

bool OrientationService::GetAutorotateToPortrait() {
    return quoffles::GetAutorotateToPortrait();
}

void OrientationService::SetAutorotateToPortrait(bool enable) {
    Log::Info("!!! SetAutorotateToPortrait:{0}", enable ? "True" : "False");
    const AllowedTurns turns = TurnsFor(enable);
    if (std::optional<AllowedTurns>& started = StartedScreenSettings()) {
        // The device's switch gives back what the player has chosen, not what was allowed at launch.
        started = turns;
        RefreshAutoRotationSettings();
    } else {
        Allow(turns);
    }
    Service<Preferences>().SetInt(kAutoRotationEnable, enable ? kPortraitOn : kPortraitOff);
}

void OrientationService::TryRandomAutorotateToPortrait() {
    if (Service<Preferences>().Has(kAutoRotationEnable)) return;
    const std::string id = Service<Device>().Id();
    // An id is never empty; should one be, portrait stays allowed, as it is with no option at all.
    const bool enable = id.empty() || FirstUtf16Unit(id) % 2 == 0;
    SetAutorotateToPortrait(enable);
}

bool OrientationService::IsDeviceAutoRotation() {
    return Service<ScreenPose>().autoRotates;
}

void OrientationService::OnEnable() {
    m_Seconds.Cancel();
    m_Seconds = StartRoutine(CountSeconds());
}

void OrientationService::OnDisable() {
    m_Seconds.Cancel();
    m_Seconds = {};
}

void OrientationService::Start() {
    if (Service<Preferences>().Has(kAutoRotationEnable)) SetAutorotateToPortrait(GetAutorotateToPortrait());
    // The game has the screen from its first frame, as it has again at each return to the front.
    RefreshAutoRotationSettings();
}

void OrientationService::OnPause(bool paused) {
    if (!paused) RefreshAutoRotationSettings();
}

Routine OrientationService::CountSeconds() {
    const std::uint32_t generation = ++m_SecondsGeneration;
    for (;;) {
        co_await Seconds(1);
        if (!m_Seconds.IsRunning() || generation != m_SecondsGeneration) co_return;
        evOneSecondPassed.RaiseGuarded();
    }
}

void OrientationService::RefreshAutoRotationSettings() {
    std::optional<AllowedTurns>& record = StartedScreenSettings();
    if (!record) record = Service<ScreenPose>().allowed;
    const bool on = IsDeviceAutoRotation();
    const AllowedTurns started = *record;
    Allow({.portrait = on && started.portrait,
           .portraitUpsideDown = on && started.portraitUpsideDown,
           .landscapeLeft = on && started.landscapeLeft,
           .landscapeRight = on && started.landscapeRight});
}

void OrientationService::Allow(AllowedTurns turns) {
    ScreenPose& pose = Service<ScreenPose>();
    pose.allowed = turns;
    pose.rotatesAutomatically = true;
}

}  // namespace quoffles
