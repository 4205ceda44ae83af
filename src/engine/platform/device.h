#pragma once

#include <cstdint>
#include <string>

#include "engine/base/calendar.h"

namespace quoffles {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// The machine that the game runs on. A Service that the host provides. Main thread only, but for the clocks.
class Device {
public:
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device() = default;

    /// Never empty, and the same in every run.
    virtual std::string Id() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// The system's language as a lower-case ISO 639 code such as "ru"; empty when it is unknown.
    virtual std::string Language() const = 0;
    virtual float Dpi() const = 0;
    virtual int GraphicsMemoryMb() const = 0;
    virtual Reachability NetworkReachability() const = 0;

    /// The clock that the player can set. Safe on any thread.
    virtual Timestamp WallClock() const = 0;
    /// Since the device was switched on, sleep included. Safe on any thread.
    virtual std::int64_t UptimeMilliseconds() const = 0;
    /// When it was switched on, in Unix seconds. The same on every call and in every run, until the
    /// device reboots or its wall clock is set.
    virtual std::int64_t BootTime() const = 0;
    /// The seconds that the device's time zone is ahead of UTC at `moment`.
    virtual int UtcOffset(Timestamp moment) const = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Hands `url` to the browser or the mail program. A failure is logged.
    virtual void OpenUrl(const std::string& url) = 0;

    CalendarTime LocalTime(Timestamp moment) const { return CalendarTime::From(moment, UtcOffset(moment)); }
    CalendarTime LocalNow() const { return LocalTime(WallClock()); }
    /// The moment at which the device's clock shows `local`, whose own offset is ignored.
    Timestamp FromLocalTime(CalendarTime local) const {
        local.utcOffset = 0;
        // The second round puts right a first guess that fell on the wrong side of a change of offset.
        for (int round = 0; round < 2; ++round) local.utcOffset = UtcOffset(local.ToTimestamp());
        return local.ToTimestamp();
    }
};

}  // namespace quoffles
