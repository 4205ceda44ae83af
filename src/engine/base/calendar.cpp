/*
 * Converts between moments and calendar fields by applying the offset itself and using the C
 * library's UTC functions, so the machine's time zone plays no part.
 */
#include "engine/base/calendar.h"

#include <cstdlib>
#include <ctime>

#include <fmt/core.h>

namespace quoffles {
namespace {

constexpr int kFirstTmYear = 1900;

}  // namespace

CalendarTime CalendarTime::From(Timestamp moment, int utcOffset) {
    const std::time_t seconds = moment.UnixSeconds() + utcOffset;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    // UnixSeconds() rounds down, so the milliseconds stay within 0 to 999 before 1970 too: -1
    // gives second -1 and 999.
    return {.year = fields.tm_year + kFirstTmYear,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .hour = fields.tm_hour,
            .minute = fields.tm_min,
            .second = fields.tm_sec,
            .millisecond = static_cast<int>(moment.milliseconds - moment.UnixSeconds() * 1000),
            .utcOffset = utcOffset};
}

Timestamp CalendarTime::ToTimestamp() const {
    std::tm fields{.tm_sec = second,
                   .tm_min = minute,
                   .tm_hour = hour,
                   .tm_mday = day,
                   .tm_mon = month - 1,
                   .tm_year = year - kFirstTmYear};
    // timegm() reads the fields as UTC and carries over those out of range.
    return {(timegm(&fields) - utcOffset) * 1000 + millisecond};
}

std::string CalendarTime::ToIso8601() const {
    // The sign is printed apart: -12600 gives 210 minutes, shown as "-03:30".
    const int offsetMinutes = std::abs(utcOffset / 60);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}{}{:02}:{:02}", year, month, day, hour,
                       minute, second, millisecond, utcOffset < 0 ? '-' : '+', offsetMinutes / 60,
                       offsetMinutes % 60);
}

}  // namespace quoffles
