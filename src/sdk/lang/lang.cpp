/*
 * Chooses the language, keeps its dictionary and answers text lookups from it. The lookups pass
 * through GetDictionary to Current, which fills the shared Language service on first use.
 * SetLocale stores the new choice and empties that service, so the next lookup chooses and reads
 * again. The stored preference goes before the device's language, and both must pass the list of
 * shipped locales.
 */
#include "sdk/lang/lang.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "sdk/settings/corvane_settings.h"

namespace quoffles::Lang {

namespace {

struct Language {
    bool chosen = false;
    Locale locale = Locale::RU;
    Dictionary dictionary;
};

Locale SystemLanguageToLocale(std::string_view code) {
    using enum Locale;
    static constexpr std::pair<std::string_view, Locale> kLocales[] = {
        {"ar", AR}, {"be", RU}, {"ru", RU}, {"zh", ZH}, {"fo", FA}, {"fr", FR},
        {"de", DE}, {"it", IT}, {"ja", JA}, {"ko", KO}, {"lv", LV}, {"lt", LT},
        {"pl", PL}, {"pt", PT}, {"es", ES}, {"tr", TR}, {"uk", UA}, {"vi", VI}};
    for (const auto& [known, locale] : kLocales) {
        if (known == code) return locale;
    }
    // English has no row of its own; it gets here together with every code that the table lacks.
    return EN;
}

bool Ships(Locale locale) {
    return std::ranges::count(ShippedLocales(), locale) > 0;
}

Locale DefaultLocaleIfNotExists(Locale locale) {
    return locale == Locale::UA ? Locale::RU : Locale::EN;
}

Locale ChooseLocale() {
    // The default of -1 is no locale's number, so a missing preference and a stored number out of
    // range both leave the choice to the device.
    const auto stored = LocaleFromNumber(Service<Preferences>().GetInt(kApplicationLanguage, -1));
    const Locale wanted = stored ? *stored : SystemLanguageToLocale(Service<Device>().Language());
    if (Ships(wanted)) return wanted;
    const Locale nearest = DefaultLocaleIfNotExists(wanted);
    // The nearest locale may not ship either: UA asks for RU, and a build without RU ends at EN.
    return Ships(nearest) ? nearest : Locale::EN;
}

const Language& Current() {
    auto& language = Service<Language>();
    // Marked first, so that an unreadable dictionary fails one call and not each of them.
    if (!std::exchange(language.chosen, true)) {
        // The locale is set before the dictionary is read. If reading throws, GetLocale still
        // answers with the chosen language while the dictionary stays empty.
        language.locale = ChooseLocale();
        language.dictionary = ReadDictionary(language.locale);
    }
    return language;
}

// Russian clips carry the bare name, and languages without a suffix of their own share the English
// clips.
std::string_view VoiceSuffix(Locale locale) {
    switch (locale) {
        case Locale::RU:
            return "";
        case Locale::DE:
            return "_de";
        case Locale::FR:
            return "_fr";
        case Locale::ES:
            return "_es";
        case Locale::IT:
            return "_it";
        default:
            return "_en";
    }
}

}  // namespace

const std::vector<Locale>& ShippedLocales() {
    return CorvaneSettings::Instance().langs;
}

Locale GetLocale() {
    return Current().locale;
}

void SetLocale(Locale locale) {
    // The language in use is not stored again, so a player who picks the one that the device
    // suggested goes on following the device.
    if (locale == GetLocale()) return;
    Service<Preferences>().SetInt(kApplicationLanguage, static_cast<int>(locale));
    // Clears `chosen` along with the texts, which makes Current choose again. References from
    // GetDictionary now see an empty map.
    Service<Language>() = {};
}

const Dictionary& GetDictionary() {
    return Current().dictionary;
}

bool IsKey(std::string_view key) {
    return GetDictionary().contains(key);
}

std::string GetString(std::string_view key) {
    return GetReplaceString(key, {});
}

std::string GetReplaceString(std::string_view key, std::string_view pattern, std::string_view replace) {
    return GetReplaceString(key, {{pattern, std::string(replace)}});
}

std::string GetReplaceString(std::string_view key, const Replacements& replacements) {
    const Dictionary& dictionary = GetDictionary();
    const auto found = dictionary.find(key);
    if (found == dictionary.end()) return std::string("#").append(key);

    std::string text = found->second;
    // Each pass works on the result of the one before, so a value that contains a later pattern is
    // replaced in its turn.
    for (const auto& [pattern, replace] : replacements) text = ReplaceAll(text, pattern, replace);
    return text;
}

std::string GetPatternString(std::string_view key, std::string_view pattern, std::string_view replace,
                             bool isReplaceKey) {
    // The string from GetString lives until the whole return expression is done, so the view of it
    // stays valid while the text is built.
    return GetReplaceString(key, pattern, isReplaceKey ? GetString(replace) : replace);
}

std::string GetMultiString(std::string_view keys) {
    std::vector<std::string> texts = Split(keys, " ");
    for (std::string& text : texts) text = GetString(text);
    return Join(texts, " ");
}

std::string GetSoundName(std::string_view name, Locale locale) {
    return std::string(name).append(VoiceSuffix(locale));
}

}  // namespace quoffles::Lang
