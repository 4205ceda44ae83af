#include "sdk/lang/lang.h"

#include <climits>

#include "engine/platform/preferences.h"
#include "sdk/settings/corvane_settings.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using enum Lang::Locale;
using enum Lang::TimeType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

using LangTest = EngineTest;

TEST_F(LangTest, ChoosesTheStoredThenTheSystemLanguageAmongThoseThatShip) {
    const struct {
        std::optional<int> stored;
        std::string system;
        std::vector<Lang::Locale> langs;
        Lang::Locale expected;
    } cases[] = {
        {{}, "ru", {EN, RU}, RU}, {{}, "be", {EN, RU}, RU}, {{}, "uk", {EN, RU}, RU},
        {{}, "uk", {EN}, EN},     {{}, "de", {EN, RU}, EN}, {{}, "", {EN, RU}, EN},
        {{}, "fr", {RU}, EN},     {0, "ru", {EN, RU}, EN},  {1, "en", {EN, RU}, RU},
        {99, "ru", {EN, RU}, RU}, {2, "ru", {EN, RU}, EN},  {17, "en", {EN, RU}, RU},
    };
    for (const auto& [stored, system, langs, expected] : cases) {
        SCOPED_TRACE(fmt::format("stored {}, system '{}'", stored.value_or(-1), system));
        Relaunch();
        auto& preferences = Service<Preferences>();
        preferences.RemoveAll();
        if (stored) preferences.SetInt(Lang::kApplicationLanguage, *stored);
        m_Device.language = system;
        CorvaneSettings::Replace({.langs = langs});

        EXPECT_EQ(Lang::GetLocale(), expected);
        EXPECT_EQ(preferences.GetInt(Lang::kApplicationLanguage, -1), stored.value_or(-1));
    }
}

TEST_F(LangTest, ASwitchChangesTheTextsAndOutlastsTheRun) {
    m_Shipped.Put("content/lang/en/test.json", R"({"test_hello": "Hello"})");
    m_Shipped.Put("content/lang/ru/test.json", R"({"test_hello": "Привет"})");
    EXPECT_EQ(Lang::GetString("test_hello"), "Hello");

    Lang::SetLocale(RU);
    EXPECT_EQ(Lang::GetString("test_hello"), "Привет");
    Relaunch();
    EXPECT_EQ(Lang::GetTimeDesc(61, true, true), "1м 1с");

    Lang::SetLocale(JA);
    EXPECT_EQ(Lang::GetString("test_hello"), "Hello");
}

TEST_F(LangTest, EveryShippedLanguageReads) {
    EXPECT_THAT(Lang::ShippedLocales(), testing::IsSupersetOf({EN, RU}));
    for (const Lang::Locale locale : Lang::ShippedLocales()) {
        EXPECT_TRUE(Lang::ReadDictionary(locale).contains("user_feedback_body"));
    }
    EXPECT_THAT([] { Lang::ReadDictionary(LV); }, ThrowsMessage<FormatError>(HasSubstr("content/lang/lv")));
}

TEST_F(LangTest, GroupsDoNotQualifyKeys) {
    Lang::Dictionary dictionary;
    Lang::AddTexts(dictionary, R"({"title": "T", "menu": {"ok": "OK", "count": 2, "none": null}})");
    EXPECT_THAT(dictionary, ElementsAre(Pair("ok", "OK"), Pair("title", "T")));
}

TEST_F(LangTest, AnUnreadableDictionaryFailsOneCallAndNamesTheFile) {
    for (const char* text : {"{", "[]", R"({"a": "1", "a": "2"})", R"({"a": "1", "group": {"a": "2"}})",
                             R"({"user_feedback_subject": "also in another file"})"}) {
        SCOPED_TRACE(text);
        Relaunch();
        m_Shipped.Put("content/lang/en/zz.json", text);

        EXPECT_THAT([] { Lang::GetString("a"); }, ThrowsMessage<FormatError>(HasSubstr("en/zz.json")));
        EXPECT_EQ(Lang::GetString("user_feedback_subject"), "#user_feedback_subject");
        EXPECT_FALSE(Lang::IsKey("a"));
    }
    Lang::SetLocale(RU);
    EXPECT_TRUE(Lang::IsKey("user_feedback_subject"));
}

TEST_F(LangTest, ReplacesPlaceholders) {
    m_Shipped.Put("content/lang/en/test.json",
                  R"({"test_gift": "__A__, __A__ and __B__", "test_pie": "pie"})");

    EXPECT_EQ(Lang::GetReplaceString("test_gift", "__A__", "__A__!"), "__A__!, __A__! and __B__");
    EXPECT_EQ(Lang::GetReplaceString("test_gift", {{"__A__", "x__B__"}, {"__B__", ""}}), "x, x and ");
    EXPECT_EQ(Lang::GetPatternString("test_gift", "__B__", "test_pie", true), "__A__, __A__ and pie");
    EXPECT_EQ(Lang::GetPatternString("test_gift", "__B__", "test_pie", false), "__A__, __A__ and test_pie");
    EXPECT_EQ(Lang::GetReplaceString("no__A__", "__A__", "x"), "#no__A__");
    EXPECT_EQ(Lang::GetMultiString("test_pie  nothing"), "pie # #nothing");
}

TEST(LangWordsTest, UnitsAgreeWithTheirCount) {
    const struct {
        Lang::Locale locale;
        int count;
        Lang::TimeType unit;
        std::string_view word;
    } cases[] = {
        {EN, 0, Hour, "hour"},      {EN, 2, Second, "seconds"}, {DE, 1, Day, "tag"},
        {DE, 2, Day, "tage"},       {DE, 2, Hour, "stunden"},   {PL, 1, Day, "dzień"},
        {PL, 5, Day, "dni"},        {PL, 5, Minute, "minuty"},  {IT, 5, Hour, "ore"},
        {UA, 5, Hour, ""},          {RU, 1, Minute, "минута"},  {RU, 3, Minute, "минуты"},
        {RU, 11, Minute, "минут"},  {RU, 21, Minute, "минута"}, {RU, 112, Hour, "часов"},
        {RU, -2, Hour, "часа"},     {RU, 0, Day, "дней"},       {RU, 22, Day, "дня"},
        {RU, 30, Second, "секунд"}, {RU, 101, Day, "день"},     {RU, INT_MIN, Day, "дней"},
    };
    for (const auto& [locale, count, unit, word] : cases) {
        EXPECT_EQ(Lang::GetTimeString(count, unit, locale), word) << Lang::LocaleName(locale) << count;
    }
    EXPECT_EQ(Lang::GetRUNumeralWord("час", 5, {}), "час");
}

TEST(LangWordsTest, DescribesDurations) {
    const struct {
        int seconds;
        bool useDay;
        bool useMinutes;
        std::string_view text;
    } cases[] = {
        {-5, true, true, "0s"},          {59, true, true, "59s"},         {60, true, true, "1m"},
        {61, true, false, "1m 1s"},      {3600, true, true, "1h"},        {3661, true, false, "1h 1m"},
        {90060, false, false, "25h 1m"}, {90061, true, true, "1d 1h 1m"}, {90061, true, false, "1d 1h"},
        {86460, true, true, "1d1m"},     {86401, true, true, "1d"},
    };
    for (const auto& [seconds, useDay, useMinutes, text] : cases) {
        EXPECT_EQ(Lang::GetTimeDesc(seconds, useDay, useMinutes, EN), text);
    }
    EXPECT_EQ(Lang::GetTimeDesc(90061, true, true, RU), "1д 1ч 1м");
    EXPECT_EQ(Lang::GetTimeDesc(3660, true, true, JA), "1時間 1分");
    EXPECT_EQ(Lang::GetTimeDesc(3660, true, true, AR), "1h 1m");
}

TEST(LangWordsTest, VoicesFallBackToEnglish) {
    EXPECT_EQ(Lang::GetSoundName("hi", RU), "hi");
    EXPECT_EQ(Lang::GetSoundName("hi", IT), "hi_it");
    EXPECT_EQ(Lang::GetSoundName("hi", PL), "hi_en");
}

}  // namespace
}  // namespace quoffles
