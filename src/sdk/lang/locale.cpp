/*
 * Converts locales to and from their names and numbers through one table, in which a name's
 * position is its locale's number.
 */
#include "sdk/lang/locale.h"

#include <algorithm>
#include <array>

#include "engine/base/text.h"

namespace quoffles::Lang {

namespace {

constexpr std::array<std::string_view, 18> kNames = {"EN", "RU", "DE", "FR", "PL", "ZH", "ES", "LT", "LV",
                                                     "IT", "JA", "VI", "PT", "KO", "TR", "FA", "AR", "UA"};
// Catches a locale added without a name, as long as UA stays last. It cannot notice a wrong order.
static_assert(kNames.size() == static_cast<std::size_t>(Locale::UA) + 1);

}  // namespace

std::string_view LocaleName(Locale locale) {
    return kNames.at(static_cast<std::size_t>(locale));
}

std::optional<Locale> ParseLocale(std::string_view name) {
    const auto found = std::ranges::find(kNames, ToUpper(name));
    // An unknown name leaves `found` at the end, which is number 18, and LocaleFromNumber turns
    // that into nullopt.
    return LocaleFromNumber(static_cast<int>(found - kNames.begin()));
}

std::optional<Locale> LocaleFromNumber(int number) {
    if (number < 0 || number >= std::ssize(kNames)) return std::nullopt;
    return static_cast<Locale>(number);
}

}  // namespace quoffles::Lang
