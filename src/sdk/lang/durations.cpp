/*
 * Words lengths of time in a given language, from a bare unit up to a text such as "1d 4h".
 * GetTimeDesc splits the seconds and takes each unit's sign from GetTimeShortString, which cuts
 * down the word that GetTimeString finds. Russian goes through GetRUNumeralWord because its words
 * have three forms; the other languages come from kUnits with one or two. The tables are constant,
 * so the calls need no order.
 */
#include <algorithm>
#include <array>
#include <cstdlib>

#include <fmt/core.h>

#include "engine/base/utf8.h"
#include "sdk/lang/lang.h"

namespace quoffles::Lang {

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

/// In the order of TimeType.
using UnitWords = std::array<std::string_view, 4>;

struct Units {
    Locale locale;
    UnitWords one;
    UnitWords many;  ///< Empty in a language whose words do not change.
};

// RU is handled apart, and FA, AR and UA have no row: GetTimeString gives them an empty word and
// GetTimeShortString the English letter. Each row keeps the order of TimeType, which indexes it.
constexpr Units kUnits[] = {
    {Locale::EN, {"minute", "hour", "day", "second"}, {"minutes", "hours", "days", "seconds"}},
    {Locale::DE, {"minute", "stunde", "tag", "sekunde"}, {"minuten", "stunden", "tage", "sekunden"}},
    {Locale::FR, {"minute", "heure", "jour", "seconde"}, {"minutes", "heures", "jours", "secondes"}},
    {Locale::ES, {"minuto", "hora", "dìa", "segundo"}, {"minutos", "horas", "dìas", "segundos"}},
    {Locale::LV, {"minūte", "stunda", "diena", "sekunde"}, {"minūtes", "stundas", "dienas", "sekundes"}},
    {Locale::PT, {"minuto", "hora", "dia", "segundo"}, {"minutos", "horas", "dias", "segundos"}},
    {Locale::PL, {"minuta", "godzina", "dzień", "sekunda"}, {"minuty", "godziny", "dni", "sekundy"}},
    {Locale::ZH, {"分鐘", "小時", "日", "秒"}},
    {Locale::JA, {"分", "時間", "日", "秒"}},
    {Locale::KO, {"분", "시간", "일", "초"}},
    {Locale::LT, {"min.", "val.", "d.", "s."}},
    {Locale::IT, {"minuti", "ore", "giorni", "secondi"}},
    {Locale::VI, {"phút", "giờ", "ngày", "giây"}},
    {Locale::TR, {"dakika", "saat", "gün", "saniye"}},
};

struct RussianUnit {
    std::string_view base;
    std::array<std::string_view, 3> endings;
};

// Also in the order of TimeType. The endings stand for 1, 2 and 5, so "д" becomes "день", "дня"
// and "дней".
constexpr std::array<RussianUnit, 4> kRussianUnits = {{
    {"минут", {"а", "ы", ""}},
    {"час", {"", "а", "ов"}},
    {"д", {"ень", "ня", "ней"}},
    {"секунд", {"а", "ы", ""}},
}};

}  // namespace

std::string GetRUNumeralWord(std::string_view base, int count, std::span<const std::string_view> endings) {
    if (endings.size() < 3) return std::string(base);
    // The remainder is taken before abs, so that even the smallest int has an absolute value that
    // fits.
    const int lastTwo = std::abs(count % 100);
    const int last = lastTwo % 10;
    // The teens go with 5 whatever their last digit: 11 and 112 take endings[2], while 21 takes
    // endings[0] and 23 takes endings[1].
    const bool likeFive = (lastTwo >= 10 && lastTwo <= 20) || last == 0 || last >= 5;
    return std::string(base).append(endings[likeFive ? 2 : last == 1 ? 0 : 1]);
}

std::string GetTimeString(int count, TimeType unit, Locale locale) {
    const auto index = static_cast<std::size_t>(unit);
    if (locale == Locale::RU) {
        const RussianUnit& russian = kRussianUnits.at(index);
        return GetRUNumeralWord(russian.base, count, russian.endings);
    }
    const auto* units = std::ranges::find(kUnits, locale, &Units::locale);
    if (units == std::end(kUnits)) return {};
    // The checked access comes first, so the plain index into `one` below is in range too.
    const std::string_view many = units->many.at(index);
    return std::string(count < 2 || many.empty() ? units->one[index] : many);
}

std::string GetTimeShortString(TimeType unit, Locale locale) {
    std::string word = GetTimeString(1, unit, locale);
    if (locale == Locale::ZH || locale == Locale::JA || locale == Locale::KO) return word;
    // A bare number would be worse than a foreign unit.
    if (word.empty()) return GetTimeShortString(unit, Locale::EN);
    // Cut by characters and not by bytes, because a letter such as "д" takes two bytes in UTF-8.
    return EncodeUtf8(DecodeUtf8(word).substr(0, 1));
}

// 100000 seconds with both flags give "1d 3h 46m"; without `useMinutes` "1d 3h", and without
// `useDay` "27h 46m". A negative length counts as 0.
std::string GetTimeDesc(int seconds, bool useDay, bool useMinutes, Locale locale) {
    const int total = std::max(seconds, 0);
    const int days = useDay ? total / kDay : 0;
    const int hours = (total - days * kDay) / kHour;
    const int minutes = days == 0 || useMinutes ? total % kHour / kMinute : 0;
    // Seconds show only below an hour: 725 gives "12m 5s", but 3605 gives "1h".
    const int rest = total < kHour ? total % kMinute : 0;

    std::string text;
    // A space parts only neighbouring units: "1d 1h 1m", but "1d1m".
    const auto append = [&](int amount, TimeType unit, bool spaced) {
        text += fmt::format("{}{}{}", spaced ? " " : "", amount, GetTimeShortString(unit, locale));
    };
    if (days > 0) append(days, TimeType::Day, false);
    if (hours > 0) append(hours, TimeType::Hour, days > 0);
    if (minutes > 0) append(minutes, TimeType::Minute, hours > 0);
    // The test for an empty text makes a length of 0 read "0s" and not nothing.
    if (rest > 0 || text.empty()) append(rest, TimeType::Second, minutes > 0);
    return text;
}

}  // namespace quoffles::Lang
