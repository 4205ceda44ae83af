#pragma once

#include <optional>
#include <string_view>

namespace quoffles::Lang {

/// The numbers are kept in the device's preferences, so they never change.
enum class Locale { EN, RU, DE, FR, PL, ZH, ES, LT, LV, IT, JA, VI, PT, KO, TR, FA, AR, UA };

/// "EN", "RU", ...
std::string_view LocaleName(Locale locale);
/// The locale of that name, in any letter case.
std::optional<Locale> ParseLocale(std::string_view name);
std::optional<Locale> LocaleFromNumber(int number);

}  // namespace quoffles::Lang
