#pragma once

#include <optional>
#include <string_view>

#include "engine/base/calendar.h"
#include "engine/base/signal.h"

// The one clock of the game's logic, in the game server's Unix seconds. It is anchored to a timestamp once
// per boot of the device and then runs on the uptime, which the player cannot set. All of its state lies in
// the preferences, so it outlasts the application and every change shows in the very next reading.

namespace quoffles::Utils {

// ---- Reading

/// With `forwarded` the administrator's fast-forward is included. Throws when the clock was never
/// anchored, or when the uptime is below the anchor's because the device has rebooted.
int ServerTime(bool forwarded = true);

/// The device's own calendar and clock, plus the fast-forward.
CalendarTime DateTimeNow();
/// The same in seconds since the start of the year 1, the scale of the stamps in old saves.
double CurrentTime();

/// Seconds since the device booted.
int DeviceUptime();
/// When it booted, in Unix seconds of its wall clock.
int DeviceBootTime();

// ---- Anchoring

enum class TimeInitializationStatus { NotInitialized, InitializedWithDeviceTime, InitializedWithServerTime };

TimeInitializationStatus GetTimeInitializationStatus();
/// The clock was never anchored, or the device has since rebooted or had its wall clock set.
bool ServerTimeRequiresInitialization();

/// From now on the clock counts from `timestamp`; `fake` says that this is only the device's time.
/// Without an `offset` the stored one stays, and with `fake` it is dropped.
void InitializeServerTime(int timestamp, bool fake, std::optional<int> offset = std::nullopt);
/// Anchors to the timestamp of a reply that has just come. A clock that ran on device time and can still be
/// read gets the offset with which it goes on without a jump.
void AnchorToServerTime(int timestamp);
/// Anchors to the wall clock: the last resort of a device that has never reached the server.
void AnchorToDeviceTime();

/// How far this valley's time is ahead of the server's. It counts only while the anchor is the server's.
int GetServerTimeOffset();
/// Throws while the clock runs on device time.
void SetServerTimeOffset(int offset);

// ---- The administrator's fast-forward

/// Moves the clock, starts a new session and raises evTimeFastForwarded. Throws, with nothing changed,
/// unless admin features are on.
void FastForwardCurrentTime(int seconds);
/// Undoes all fast-forward, and forgets the device's stamps that would then lie in the future.
void ResetFastForwarded();
/// The seconds just skipped, or 0 after a reset. Whatever keeps timers without the fast-forward, as the
/// tailor competitions do, moves them here.
Signal<int>& evTimeFastForwarded();

// ---- The keys in the preferences

inline constexpr std::string_view kSavedServerTime = "k_SavedServerTime";
inline constexpr std::string_view kSavedDeviceUptime = "k_SavedDeviceUptime";
inline constexpr std::string_view kSavedServerTimeFakeFlag = "k_SavedServerTimeFakeFlag";
inline constexpr std::string_view kSavedDeviceBootTime = "k_SavedDeviceBootTime";
inline constexpr std::string_view kServerTimeOffset = "k_ServerTimeOffset";
inline constexpr std::string_view kFastForwardedTime = "kFastForwardedTime";

// The stamps that ResetFastForwarded forgets. The energy restore and the garbage growth own them.
inline constexpr std::string_view kRestoreEnergyStartTime = "RESTORE_ENERGY_START_TIME";
inline constexpr std::string_view kMyFarmLastVisitServerTime = "MY_FARM_LAST_VISIT_SERVER_TIME";

}  // namespace quoffles::Utils
