#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/calendar.h"

// What the admin dialog works out before it shows anything: the texts of times, the checks of the clock's
// fields, the searches of its lists and the lines of the gold log. None of it touches a service.

namespace quoffles::SystemDialogRules {

// ---- Times

/// "HH:mm:ss dd-MMM-yyyy", as in "14:05:09 03-Mar-2024", with English month names whatever the language.
std::string FormatMoment(const CalendarTime& moment);
/// 0 gives "no value"; any other number of Unix seconds, cut to whole seconds, is written in the device's
/// own time zone.
std::string ConvertUnixTime(double unixSeconds);

/// 28 to 31; February follows the leap years.
int DaysInMonth(int year, int month);

/// An integer as a tester types it: blanks around it and a sign are allowed, anything else is no number.
std::optional<int> ParseInt(std::string_view text);

// The checks of the clock's fields. Each gives the text that its field is to show instead, or nothing
// when the field stays as typed: also when what is typed is no number.

/// `month` counts from 1.
std::optional<std::string> CheckedDay(std::string_view day, int month, std::string_view year);
/// Only a year of four digits or more is checked, so that typing it is not disturbed.
std::optional<std::string> CheckedYear(std::string_view year);
std::optional<std::string> CheckedHours(std::string_view hours);
/// For the minutes and the seconds.
std::optional<std::string> CheckedMinutes(std::string_view minutes);

// ---- Searches

/// A family of item kinds that the kind tab can add: its prefix and the kinds of its table, in order.
struct KindFamily {
    std::string prefix;
    std::vector<std::string> kinds;
};

/// The kinds that the filter finds, sorted: those of the first family whose prefix the filter starts with
/// that begin with the filter; when there are none, those whose localised name contains it. The filter is
/// compared in lower case; an empty one finds nothing.
std::vector<std::string> SearchKinds(std::string_view filter, std::span<const KindFamily> families,
                                     const std::map<std::string, std::string>& names);

/// Quest names that contain the filter, then those whose localised name does (`names` in the same order),
/// sorted; a quest that matches both is there twice. An empty filter gives them all.
std::vector<std::string> FilterQuests(std::string_view filter, std::span<const std::string> quests,
                                      std::span<const std::string> names);

/// The saves whose names contain the filter, compared in lower case, sorted.
std::vector<std::string> FilterSaves(std::string_view filter, std::span<const std::string> saves);

/// Whether adding `count` of a piece of clothes to the `current` ones leaves 0 or 1 of them.
inline bool ClothesCountAllowed(int current, int count) {
    const long long after = static_cast<long long>(current) + count;
    return after == 0 || after == 1;
}

/// The stored kinds that a reset of the storage sets to 0: fruits, fertilisers, plants, lures, decorations,
/// tiles, food and rare items.
std::vector<std::string> KindsToReset(std::span<const std::string> stored);

/// The case number of an option "case 3 ($300, 300)"; nothing for "none" and any other text.
std::optional<int> TestPriceCaseOfOption(std::string_view option);

// ---- The gold log

struct GoldLogRecord {
    std::string id;
    CalendarTime date;
    int gold = 0;
    std::string action;
    std::string kind;
    int count = 0;
};

/// The records of the server's reply: `data` is a JSON array of them. Throws JsonError for anything else.
std::vector<GoldLogRecord> ReadGoldLog(std::string_view data);
/// One line a record, newest first, the gold green above 0 and red otherwise, all in the label's ink.
std::string GoldLogText(const std::vector<GoldLogRecord>& records);

}  // namespace quoffles::SystemDialogRules
