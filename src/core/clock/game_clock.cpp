/*
 * Derives the server's time from a stored timestamp plus the uptime gained since it was stored,
 * then adds the fast-forward and the offset. Readings are recomputed from the preferences on each
 * call. Both ways of anchoring end in InitializeServerTime, which must have run before ServerTime
 * can be read. The calendar functions need no anchor: they start from the wall clock and share
 * only the fast-forward.
 */
#include "core/clock/game_clock.h"

#include <cstdint>
#include <stdexcept>

#include "core/session/session_service.h"
#include "engine/base/rounding.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "sdk/admin/admin_service.h"

namespace quoffles::Utils {
namespace {

constexpr double kSecondsFromYearOneToUnixEpoch = 62'135'596'800;

// Gives the signal a type of its own, by which Service finds it.
struct ClockSignals {
    Signal<int> evTimeFastForwarded;
};

Preferences& Store() {
    return Service<Preferences>();
}

bool IsFakeServerTime() {
    return Store().GetInt(kSavedServerTimeFakeFlag) == 1;
}

// Timestamp and uptime have to be stored together, since a reading measures elapsed time from that
// pair. The boot time and the flush are left to InitializeServerTime.
void SetServerTime(int timestamp, bool fake) {
    Log::Info("ServerTimeInitRequired: Setting server time with fake: {0}", TrueOrFalse(fake));
    Store().SetInt(kSavedServerTime, timestamp);
    Store().SetInt(kSavedDeviceUptime, DeviceUptime());
    Store().SetInt(kSavedServerTimeFakeFlag, fake ? 1 : 0);
}

bool HasAnchor() {
    return Store().Has(kSavedServerTime) && Store().Has(kSavedDeviceUptime);
}

/// Negative after a reboot, until the uptime has caught up with the anchor's.
std::int64_t SecondsSinceAnchor() {
    return std::int64_t{DeviceUptime()} - Store().GetInt(kSavedDeviceUptime);
}

// Widened to 64 bits so that the sums, and the conversion to milliseconds, do not overflow an int.
std::int64_t FastForwardedSeconds() {
    return Store().GetInt(kFastForwardedTime);
}

}  // namespace

int ServerTime(bool forwarded) {
    if (!HasAnchor()) throw std::logic_error("Server time hasn't been previously set. Use SetServerTime");
    const std::int64_t elapsed = SecondsSinceAnchor();
    if (elapsed < 0) throw std::logic_error("Device uptime has not been updated after device restart.");

    // Anchored at 1000000 with uptime 500, an uptime of 800 reads 1000300. A fast-forward of 3600
    // makes it 1003900, and an offset of -100 makes it 1003800.
    std::int64_t time = Store().GetInt(kSavedServerTime) + elapsed;
    if (forwarded) time += FastForwardedSeconds();
    if (!IsFakeServerTime()) time += GetServerTimeOffset();
    return ClampToInt(time);
}

CalendarTime DateTimeNow() {
    const Device& device = Service<Device>();
    const Timestamp now = device.WallClock();
    return CalendarTime::From({now.milliseconds + FastForwardedSeconds() * 1000}, device.UtcOffset(now));
}

double CurrentTime() {
    const CalendarTime now = DateTimeNow();
    const double unixSeconds = static_cast<double>(now.ToTimestamp().milliseconds) / 1000;
    // The UTC offset is added in seconds, so the result counts local time, not UTC.
    return kSecondsFromYearOneToUnixEpoch + unixSeconds + now.utcOffset;
}

int DeviceUptime() {
    return ClampToInt(Service<Device>().UptimeMilliseconds() / 1000);
}

int DeviceBootTime() {
    return ClampToInt(Service<Device>().BootTime());
}

TimeInitializationStatus GetTimeInitializationStatus() {
    using enum TimeInitializationStatus;
    // Tells only whether and how the clock was anchored; a later reboot does not show here, but in
    // ServerTimeRequiresInitialization.
    if (!Store().Has(kSavedDeviceBootTime)) return NotInitialized;
    return IsFakeServerTime() ? InitializedWithDeviceTime : InitializedWithServerTime;
}

bool ServerTimeRequiresInitialization() {
    return !Store().Has(kSavedDeviceBootTime) || Store().GetInt(kSavedDeviceBootTime) != DeviceBootTime();
}

void InitializeServerTime(int timestamp, bool fake, std::optional<int> offset) {
    SetServerTime(timestamp, fake);
    // Must follow SetServerTime: while the flag of an earlier device-time anchor is still stored,
    // SetServerTimeOffset throws.
    if (offset && !fake) SetServerTimeOffset(*offset);
    // The boot time vouches for the rest, so it comes last; and an anchor on disk has its offset with it.
    Store().SetInt(kSavedDeviceBootTime, DeviceBootTime());
    Store().Flush();
}

void AnchorToServerTime(int timestamp) {
    std::optional<int> offset;
    // The last two conditions are those under which ServerTime does not throw. The old clock must
    // be read before InitializeServerTime overwrites its anchor. If it reads 1000500 and the
    // server says 1000000, the offset becomes 500 and the next reading is again 1000500.
    if (IsFakeServerTime() && HasAnchor() && SecondsSinceAnchor() >= 0) {
        // Without the fast-forward, which every reading adds again.
        offset = ClampToInt(std::int64_t{ServerTime(false)} - timestamp);
    }
    InitializeServerTime(timestamp, false, offset);
}

void AnchorToDeviceTime() {
    InitializeServerTime(ClampToInt(Service<Device>().WallClock().UnixSeconds()), true);
}

int GetServerTimeOffset() {
    return Store().GetInt(kServerTimeOffset);
}

void SetServerTimeOffset(int offset) {
    Log::Info("ServerTimeInitRequired: Setting offset {0}", offset);
    if (IsFakeServerTime())
        throw std::logic_error("SetServerTimeOffset can't be called when fake time is set");
    Store().SetInt(kServerTimeOffset, offset);
}

void FastForwardCurrentTime(int seconds) {
    if (!AdminService::FeaturesOn()) {
        throw std::logic_error("Cant access admin tools without AdminFeatures enabled!");
    }
    // Successive calls add up: 60 and then 30 store 90, while the signal carries just the latest
    // step.
    Store().SetInt(kFastForwardedTime, ClampToInt(FastForwardedSeconds() + seconds));
    // The session service may be absent; the clock moves and the signal is raised all the same.
    if (const auto& sessions = SessionService::Instance()) sessions->StartSession(false);
    evTimeFastForwarded().Raise(seconds);
}

void ResetFastForwarded() {
    Log::Warning("ResetFastForwarded ...");
    // The anchor and the offset are kept, so the clock returns to its unforwarded time.
    for (const auto key : {kFastForwardedTime, kRestoreEnergyStartTime, kMyFarmLastVisitServerTime}) {
        Store().Remove(key);
    }
    Store().Flush();
    evTimeFastForwarded().Raise(0);
}

Signal<int>& evTimeFastForwarded() {
    return Service<ClockSignals>().evTimeFastForwarded;
}

}  // namespace quoffles::Utils
