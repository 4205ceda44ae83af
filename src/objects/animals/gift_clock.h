#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/calendar.h"

namespace quoffles {

/// When an animal last gave a gift, kept in the device's preferences under its kind as the device's
/// local time, written as "12/29/2026 2:05:09 PM".
namespace GiftClock {

std::string Format(const CalendarTime& local);
/// Null for a text that is not such a date.
std::optional<CalendarTime> Parse(std::string_view text);

/// Seconds from the date stored under `key` to the device's local time now; as from the earliest date
/// when none is stored or it cannot be read.
double SecondsSince(std::string_view key);
/// Stores the device's local time now under `key`.
void Stamp(std::string_view key);

}  // namespace GiftClock

}  // namespace quoffles
