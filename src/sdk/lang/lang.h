#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/lang/dictionary.h"
#include "sdk/lang/locale.h"

/// Every text that the player sees. A missing key never fails: it shows as "#" + key.
///
/// The first call chooses the language and reads its dictionary. Should that be unreadable, this one
/// call throws and every key is missing until the language is switched.
namespace quoffles::Lang {

/// The preference that holds the player's choice.
inline constexpr std::string_view kApplicationLanguage = "Settings.Player.Language.v2";

/// The languages that this build offers.
const std::vector<Locale>& ShippedLocales();

/// The player's choice, else the system's language; the nearest shipped one when that does not ship.
Locale GetLocale();
/// Texts already on screen are not refreshed.
void SetLocale(Locale locale);

/// Valid until the language is switched.
const Dictionary& GetDictionary();

// ---- Texts

/// Placeholders and their values, replaced in this order.
using Replacements = std::vector<std::pair<std::string_view, std::string>>;

bool IsKey(std::string_view key);
std::string GetString(std::string_view key);
/// The text with every `pattern` replaced.
std::string GetReplaceString(std::string_view key, std::string_view pattern, std::string_view replace);
std::string GetReplaceString(std::string_view key, const Replacements& replacements);
/// Like GetReplaceString, but with `isReplaceKey` the replacement is itself a key.
std::string GetPatternString(std::string_view key, std::string_view pattern, std::string_view replace,
                             bool isReplaceKey);
/// Looks up each of the space-separated `keys`.
std::string GetMultiString(std::string_view keys);

/// The name of a voice clip in that language.
std::string GetSoundName(std::string_view name, Locale locale = GetLocale());

// ---- Durations

enum class TimeType { Minute, Hour, Day, Second };

/// The unit's word in the form that goes with `count`, without the number: "minutes".
std::string GetTimeString(int count, TimeType unit, Locale locale = GetLocale());
/// "m", "h", "d" or "s".
std::string GetTimeShortString(TimeType unit, Locale locale = GetLocale());
/// "1d 4h" or "12m 5s". Without `useDay` hours go past 24; `useMinutes` shows minutes beside days.
std::string GetTimeDesc(int seconds, bool useDay, bool useMinutes, Locale locale = GetLocale());

/// `base` with the Russian ending for `count`. `endings` are those for 1, for 2 and for 5, or none.
std::string GetRUNumeralWord(std::string_view base, int count, std::span<const std::string_view> endings);

}  // namespace quoffles::Lang
