/*
 * Keeps the time of a gift as readable text in the preferences and measures how long ago it was.
 * Stamp writes the device's local time through Format, and SecondsSince reads it back through
 * Parse, so the two must agree on the layout character for character.
 */
#include "objects/animals/gift_clock.h"

#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"

namespace quoffles::GiftClock {
namespace {

/// Reads a whole number of at most `digits` digits from the front of `text`.
std::optional<int> Number(std::string_view& text, int digits) {
    int value = 0;
    // The cap on digits makes an overlong field fail at the separator: "123/" read with 2 digits
    // gives 12 and leaves "3/", where Skip finds no slash.
    const char* end = text.data() + std::min<std::size_t>(text.size(), static_cast<std::size_t>(digits));
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(stop - text.data()));
    return value;
}

bool Skip(std::string_view& text, char separator) {
    if (text.empty() || text.front() != separator) return false;
    text.remove_prefix(1);
    return true;
}

/// A local time as a count of seconds on its own clock, so that two of them subtract as the clock reads.
double ClockSeconds(CalendarTime local) {
    // With both offsets at 0 only the clock's reading counts: from 1:59:00 to 3:01:00 is 3720
    // seconds, even if the clock jumped an hour between. The argument is a copy, so the caller's
    // offset stays.
    local.utcOffset = 0;
    return static_cast<double>(local.ToTimestamp().milliseconds) / 1000;
}

}  // namespace

std::string Format(const CalendarTime& local) {
    // Hours 0 and 12 both read 12, told apart by AM and PM; 14 becomes 2 PM.
    const int hour = local.hour % 12 == 0 ? 12 : local.hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", local.month, local.day, local.year, hour, local.minute,
                       local.second, local.hour < 12 ? "AM" : "PM");
}

std::optional<CalendarTime> Parse(std::string_view text) {
    CalendarTime time;
    const auto month = Number(text, 2);
    if (!month || !Skip(text, '/')) return std::nullopt;
    const auto day = Number(text, 2);
    if (!day || !Skip(text, '/')) return std::nullopt;
    const auto year = Number(text, 4);
    if (!year || !Skip(text, ' ')) return std::nullopt;
    const auto hour = Number(text, 2);
    if (!hour || !Skip(text, ':')) return std::nullopt;
    const auto minute = Number(text, 2);
    if (!minute || !Skip(text, ':')) return std::nullopt;
    const auto second = Number(text, 2);
    if (!second || !Skip(text, ' ')) return std::nullopt;
    // The whole rest must be the mark, so trailing text makes the date unreadable.
    const bool pm = text == "PM";
    if (!pm && text != "AM") return std::nullopt;
    if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour < 1 || *hour > 12 || *minute > 59 ||
        *second > 59)
        return std::nullopt;
    time.year = *year;
    time.month = *month;
    time.day = *day;
    // Undoes Format: 12 AM gives 0, 12 PM gives 12, and 2 PM gives 14.
    time.hour = *hour % 12 + (pm ? 12 : 0);
    time.minute = *minute;
    time.second = *second;
    return time;
}

double SecondsSince(std::string_view key) {
    const std::optional<CalendarTime> stored = Parse(Service<Preferences>().GetString(key));
    // Infinity exceeds any finite period, so an animal without a readable stamp has its gift due
    // at once.
    if (!stored) return std::numeric_limits<double>::infinity();
    return ClockSeconds(Service<Device>().LocalNow()) - ClockSeconds(*stored);
}

void Stamp(std::string_view key) {
    Service<Preferences>().SetString(key, Format(Service<Device>().LocalNow()));
}

}  // namespace quoffles::GiftClock
