/*
 * Works out the admin dialog's texts and lists from the values passed in and keeps no state
 * between calls. The checks of the clock's fields read their input through ParseInt and return
 * either a replacement text or nothing. The searches lower the case of the filter and of the texts
 * they look in, then sort what they found. ReadGoldLog turns the server's JSON into records, and
 * GoldLogText orders them and writes them out with FormatMoment. Only ConvertUnixTime needs a
 * service, the device, for the local time.
 */
#include "features/system_dialog/system_dialog_rules.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include <fmt/format.h>

#include "core/values/kinds.h"
#include "engine/base/text.h"
#include "engine/data/json.h"
#include "engine/platform/device.h"
#include "engine/runtime/service.h"
#include "engine/text/markup.h"

namespace quoffles::SystemDialogRules {
namespace {

constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// "2024-03-03T14:05:09.250+03:00", as the gold log writes its dates; the clock's fields as written.
CalendarTime ReadIsoMoment(const std::string& text) {
    CalendarTime moment;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // All six numbers must be read and the month and day must be in range; otherwise the default
    // moment is returned. The fraction of a second is passed over.
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &year, &month, &day, &hour, &minute, &second) == 6 &&
        month >= 1 && month <= 12 && day >= 1 && day <= 31) {
        moment = {.year = year, .month = month, .day = day, .hour = hour, .minute = minute, .second = second};
        // The zone keeps the order of records written in different zones right.
        const std::size_t zone = text.find_first_of("+-", 19);
        // The search for the sign starts at 19, just behind "2024-03-03T14:05:09", so the dashes
        // of the date are not taken for it. "+03:00" gives 3 * 3600 + 0 * 60 = 10800 seconds. A
        // text without a numeric zone keeps the default offset.
        int zoneHours = 0, zoneMinutes = 0;
        if (zone != std::string::npos &&
            std::sscanf(text.c_str() + zone + 1, "%d:%d", &zoneHours, &zoneMinutes) == 2)
            moment.utcOffset = (text[zone] == '-' ? -1 : 1) * (zoneHours * 3600 + zoneMinutes * 60);
    }
    return moment;
}

// Text is taken without its quotes and null becomes empty; anything else is written as JSON, so an
// id of 42 gives "42".
std::string TextOf(const Json& value) {
    if (value.IsText()) return value.AsText();
    if (value.IsNull()) return {};
    return value.Dump();
}

}  // namespace

std::string FormatMoment(const CalendarTime& moment) {
    // Keeps the index inside kMonths: a month of 0 is written as "Jan".
    const int month = std::clamp(moment.month, 1, 12);
    return fmt::format("{:02}:{:02}:{:02} {:02}-{}-{:04}", moment.hour, moment.minute, moment.second,
                       moment.day, kMonths[static_cast<std::size_t>(month - 1)], moment.year);
}

std::string ConvertUnixTime(double unixSeconds) {
    if (unixSeconds == 0) return "no value";
    // The cast cuts towards zero, after the test above: 0.5 is not "no value" but is shown as
    // second 0.
    const auto whole = static_cast<std::int64_t>(unixSeconds);
    return FormatMoment(Service<Device>().LocalTime(Timestamp::FromSeconds(whole)));
}

int DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024 and 2000 give 29 days, 1900 gives 28. Below, the month is clamped, so 0 or 13 still
    // reads inside the table.
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
    return kDays[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)];
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // The plus is taken off here, so " +5 " reaches ParseNumber as "5"; a minus is left for it to
    // read.
    if (text.starts_with('+')) text.remove_prefix(1);
    return ParseNumber<int>(text);
}

std::optional<std::string> CheckedDay(std::string_view day, int month, std::string_view year) {
    if (day.empty() || year.empty()) return std::nullopt;
    const auto dayValue = ParseInt(day);
    const auto yearValue = ParseInt(year);
    if (!dayValue || !yearValue) return std::nullopt;
    // Day 0 becomes "1", 31 in month 4 becomes "30", and 29 in February 2023 becomes "28". With a
    // blank or unreadable year the length of the month is unknown, so the day stays.
    if (*dayValue <= 0) return "1";
    const int days = DaysInMonth(*yearValue, month);
    if (*dayValue > days) return std::to_string(days);
    return std::nullopt;
}

std::optional<std::string> CheckedYear(std::string_view year) {
    // "202" is still being typed and is left alone. From four characters on, the year is held
    // between 2020 and 2099: "1999" gives "2020" and "2150" gives "2099".
    if (year.size() <= 3) return std::nullopt;
    const auto value = ParseInt(year);
    if (!value) return std::nullopt;
    if (*value < 2020) return "2020";
    if (*value >= 2100) return "2099";
    return std::nullopt;
}

std::optional<std::string> CheckedHours(std::string_view hours) {
    const auto value = ParseInt(hours);
    if (!value) return std::nullopt;
    if (*value < 0) return "0";
    // 24 is already the next day, so it becomes "23".
    if (*value >= 24) return "23";
    return std::nullopt;
}

std::optional<std::string> CheckedMinutes(std::string_view minutes) {
    const auto value = ParseInt(minutes);
    if (!value) return std::nullopt;
    if (*value < 0) return "00";
    if (*value >= 60) return "59";
    return std::nullopt;
}

std::vector<std::string> SearchKinds(std::string_view filter, std::span<const KindFamily> families,
                                     const std::map<std::string, std::string>& names) {
    const std::string text = ToLower(filter);
    std::vector<std::string> found;
    if (text.empty()) return found;
    // The first match wins, so the order of the families counts when one prefix begins another:
    // with "a_" before "a_b_", the filter "a_b_1" searches only "a_". The filter is in lower case
    // by now and the prefix is compared as it is, so prefixes must be in lower case too.
    const auto family = std::ranges::find_if(
        families, [&](const KindFamily& candidate) { return text.starts_with(candidate.prefix); });
    if (family != families.end()) {
        for (const std::string& kind : family->kinds) {
            if (ToLower(kind).starts_with(text)) found.push_back(kind);
        }
    }
    // Also reached when a family matched but none of its kinds did. The name may contain the text
    // anywhere, and it is the kind that is returned, not the name.
    if (found.empty()) {
        for (const auto& [kind, name] : names) {
            if (Contains(ToLower(name), text)) found.push_back(kind);
        }
    }
    std::ranges::sort(found);
    return found;
}

std::vector<std::string> FilterQuests(std::string_view filter, std::span<const std::string> quests,
                                      std::span<const std::string> names) {
    const std::string text = ToLower(filter);
    std::vector<std::string> found;
    if (text.empty()) {
        found.assign(quests.begin(), quests.end());
    } else {
        for (const std::string& quest : quests) {
            if (Contains(ToLower(quest), text)) found.push_back(quest);
        }
        // Names belong to quests by position. Stopping at the shorter list leaves a quest without
        // a name to be found by its own text alone.
        for (std::size_t i = 0; i < quests.size() && i < names.size(); ++i) {
            if (Contains(ToLower(names[i]), text)) found.push_back(quests[i]);
        }
    }
    std::ranges::sort(found);
    return found;
}

std::vector<std::string> FilterSaves(std::string_view filter, std::span<const std::string> saves) {
    const std::string text = ToLower(filter);
    std::vector<std::string> found;
    for (const std::string& save : saves) {
        if (text.empty() || Contains(ToLower(save), text)) found.push_back(save);
    }
    std::ranges::sort(found);
    return found;
}

std::vector<std::string> KindsToReset(std::span<const std::string> stored) {
    std::vector<std::string> kinds;
    for (const std::string& kind : stored) {
        // A kind that none of these tests accepts is left out, so the reset doesn't touch it. The
        // order of the stored kinds is kept.
        if (Kinds::IsFruit(kind) || Kinds::IsFertilizer(kind) || Kinds::IsPlant(kind) ||
            Kinds::IsLure(kind) || Kinds::IsDecor(kind) || Kinds::IsTile(kind) || Kinds::IsFood(kind) ||
            Kinds::IsRare(kind)) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

std::optional<int> TestPriceCaseOfOption(std::string_view option) {
    constexpr std::string_view kCase = "case ";
    if (!option.starts_with(kCase)) return std::nullopt;
    option.remove_prefix(kCase.size());
    // "case 3 ($300, 300)" is down to "3 ($300, 300)" here, and the part before the blank gives 3.
    // Without a blank, the whole rest is parsed.
    return ParseInt(option.substr(0, option.find(' ')));
}

std::vector<GoldLogRecord> ReadGoldLog(std::string_view data) {
    std::vector<GoldLogRecord> records;
    if (Trim(data).empty()) return records;
    const Json log = Json::Parse(data);
    if (log.IsNull()) return records;
    for (const Json& entry : log.AsArray()) {
        const Json& reason = entry["reason"];
        // A null gold or count is read as 0, so the record still gets its line.
        records.push_back({.id = TextOf(entry["id"]),
                           .date = ReadIsoMoment(TextOf(entry["date"])),
                           .gold = entry["gold"].IsNull() ? 0 : entry["gold"].AsInt(),
                           .action = TextOf(reason["action"]),
                           .kind = TextOf(reason["kind"]),
                           .count = reason["count"].IsNull() ? 0 : reason["count"].AsInt()});
    }
    return records;
}

std::string GoldLogText(const std::vector<GoldLogRecord>& records) {
    // Equal dates keep the server's order.
    std::vector<std::size_t> order(records.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Indices are sorted, not the records, which are const here. The sort is not stable by itself,
    // so equal dates are decided by the index. Moments are compared, not clock readings: 14:05 at
    // +03:00 is 11:05 UTC and comes below 12:00 UTC.
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        const auto first = records[a].date.ToTimestamp(), second = records[b].date.ToTimestamp();
        return first != second ? first > second : a < b;
    });
    std::vector<std::string> lines;
    for (const std::size_t index : order) {
        const GoldLogRecord& record = records[index];
        const std::string gold =
            fmt::format("<color=#{0}>{1}</color>", record.gold <= 0 ? "AA0000" : "00AA00", record.gold);
        // The server's texts are escaped so that markup inside them can't upset the colour tags
        // around them.
        lines.push_back(fmt::format("{0}, {1}, [{2}, {3}, {4}], id={5}", FormatMoment(record.date), gold,
                                    EscapeMarkup(record.action), EscapeMarkup(record.kind), record.count,
                                    EscapeMarkup(record.id)));
    }
    return "<color=#302010>" + Join(lines, "\n") + "</color>";
}

}  // namespace quoffles::SystemDialogRules
