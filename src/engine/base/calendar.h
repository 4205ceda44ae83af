#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace quoffles {

/// A moment, counted from 1970-01-01T00:00:00Z.
struct Timestamp {
    std::int64_t milliseconds = 0;

    static constexpr Timestamp FromSeconds(std::int64_t seconds) { return {seconds * 1000}; }
    constexpr std::int64_t UnixSeconds() const { return milliseconds / 1000 - (milliseconds % 1000 < 0); }

    auto operator<=>(const Timestamp&) const = default;
};

/// A moment as a calendar and a clock show it. Device::LocalTime gives the player's own.
struct CalendarTime {
    int year = 1970;
    int month = 1;  ///< From 1.
    int day = 1;    ///< From 1.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int utcOffset = 0;  ///< Seconds ahead of UTC.

    static CalendarTime From(Timestamp moment, int utcOffset = 0);
    /// A field beyond its range carries over: 32 January is 1 February.
    Timestamp ToTimestamp() const;

    /// As in "2024-03-03T14:05:09.250+03:00".
    std::string ToIso8601() const;

    bool operator==(const CalendarTime&) const = default;
};

}  // namespace quoffles
