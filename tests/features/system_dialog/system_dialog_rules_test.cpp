/*
 * Checks the rules behind the system dialog as plain functions: text for times, corrections of
 * clock fields, searches, limits on counts and the text of the gold log. The tests pass in small
 * hand-made lists and strings and compare what comes back, so no dialog is opened. The fixture
 * supplies the device, whose time zone the first test sets.
 */
#include "features/system_dialog/system_dialog_rules.h"

#include <gtest/gtest.h>

#include "engine/data/json.h"
#include "engine/text/markup.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using namespace SystemDialogRules;

class SystemDialogRulesTest : public EngineTest {};

TEST_F(SystemDialogRulesTest, TimesAreWrittenInTheDevicesZoneAndZeroIsNoValue) {
    // The offset is in seconds: three hours turn 11:05:09 UTC into 14:05:09.
    m_Device.utcOffset = 3 * 3600;
    // 2024-03-03 11:05:09 UTC, with a fraction that is cut off.
    EXPECT_EQ(ConvertUnixTime(1'709'463'909.75), "14:05:09 03-Mar-2024");
    EXPECT_EQ(ConvertUnixTime(0), "no value");
    // A moment given by its fields is written as it stands, with no shift for the zone set above.
    EXPECT_EQ(FormatMoment({.year = 2023, .month = 12, .day = 31, .hour = 0, .minute = 0, .second = 7}),
              "00:00:07 31-Dec-2023");
}

TEST_F(SystemDialogRulesTest, TheClockFieldsAreKeptWithinTheirRanges) {
    // An empty result means that the text may stay; otherwise it is the replacement. February cuts
    // "31" to 28 in 2023, and "30" to 29 in the leap year 2024. Years are held between 2020 and
    // 2099, but the two-digit "99" is left alone, as are empty or non-numeric texts. Without a
    // year even day "40" is not corrected. Too low an hour becomes "0", too low a minute "00".
    const struct {
        std::optional<std::string> got;
        std::optional<std::string> want;
    } cases[] = {
        {CheckedDay("31", 2, "2023"), "28"},
        {CheckedDay("30", 2, "2024"), "29"},
        {CheckedDay("31", 1, "2023"), std::nullopt},
        {CheckedDay("0", 5, "2023"), "1"},
        {CheckedDay("-4", 5, "2023"), "1"},
        {CheckedDay("", 5, "2023"), std::nullopt},
        {CheckedDay("40", 5, ""), std::nullopt},
        {CheckedDay("x", 5, "2023"), std::nullopt},
        {CheckedYear("1999"), "2020"},
        {CheckedYear("99"), std::nullopt},
        {CheckedYear("2100"), "2099"},
        {CheckedYear("2050"), std::nullopt},
        {CheckedYear("20a0"), std::nullopt},
        {CheckedHours("24"), "23"},
        {CheckedHours("-1"), "0"},
        {CheckedHours("7"), std::nullopt},
        {CheckedMinutes("60"), "59"},
        {CheckedMinutes("-1"), "00"},
        {CheckedMinutes(" 30 "), std::nullopt},
    };
    // The rows have no names, so the index tells which one failed.
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST_F(SystemDialogRulesTest, KindsAreFoundByPrefixElseByTheirNames) {
    // The kinds are not in alphabetical order, and some have no entry among the names, which the
    // search must bear.
    const std::vector<KindFamily> families{
        {"ra_", {"ra_wood", "ra_stone"}}, {"fr_", {"fr_pear", "fr_apple", "fr_carrot"}}, {"ct_", {"ct_hat"}}};
    const std::map<std::string, std::string> names{
        {"fr_apple", "Apple"}, {"fr_pear", "Pear"}, {"ra_wood", "Wood"}, {"ct_hat", "Яблочная шляпа"}};
    EXPECT_EQ(SearchKinds("fr_", families, names),
              (std::vector<std::string>{"fr_apple", "fr_carrot", "fr_pear"}));
    EXPECT_EQ(SearchKinds("FR_", families, names), SearchKinds("fr_", families, names));
    // A query longer than the family's prefix narrows the result to the kinds that begin with it.
    EXPECT_EQ(SearchKinds("fr_ap", families, names), (std::vector<std::string>{"fr_apple"}));
    // No kind begins so, nor has a family that prefix: the names are searched.
    EXPECT_EQ(SearchKinds("APP", families, names), (std::vector<std::string>{"fr_apple"}));
    EXPECT_EQ(SearchKinds("fr_zzz", families, names), std::vector<std::string>{});
    // Case must be folded for Cyrillic too, not just for ASCII letters.
    EXPECT_EQ(SearchKinds("ЯБЛОЧ", families, names), (std::vector<std::string>{"ct_hat"}));
    // An empty search finds nothing here, whereas the filters for quests and saves answer it with
    // the full list.
    EXPECT_EQ(SearchKinds("", families, names), std::vector<std::string>{});
}

TEST_F(SystemDialogRulesTest, QuestsAndSavesAreFilteredWithoutRegardToCase) {
    // The two lists run in parallel: the name at an index belongs to the quest at the same index.
    const std::vector<std::string> quests{"q_bees", "q_apple", "q_hat"};
    const std::vector<std::string> names{"Bees", "Apple harvest", "---"};
    EXPECT_EQ(FilterQuests("", quests, names), (std::vector<std::string>{"q_apple", "q_bees", "q_hat"}));
    // A quest whose name and text both match is listed twice.
    EXPECT_EQ(FilterQuests("APPLE", quests, names), (std::vector<std::string>{"q_apple", "q_apple"}));
    EXPECT_EQ(FilterQuests("harvest", quests, names), (std::vector<std::string>{"q_apple"}));

    const std::vector<std::string> saves{"level10", "Level2_Bees", "other"};
    // Case is ignored in matching but not in sorting: the capital L puts "Level2_Bees" before
    // "level10".
    EXPECT_EQ(FilterSaves("LEVEL", saves), (std::vector<std::string>{"Level2_Bees", "level10"}));
    EXPECT_EQ(FilterSaves("bees", saves), (std::vector<std::string>{"Level2_Bees"}));
    EXPECT_EQ(FilterSaves("", saves).size(), 3u);
}

TEST_F(SystemDialogRulesTest, ClothesStayAtNoneOrOneAndTheStorageResetSparesCurrenciesAndBuildings) {
    // The arguments are the count held and the change; their sum must be 0 or 1, so 1 and 1 is
    // refused.
    EXPECT_FALSE(ClothesCountAllowed(1, 1));
    EXPECT_TRUE(ClothesCountAllowed(1, -1));
    EXPECT_TRUE(ClothesCountAllowed(0, 1));
    EXPECT_FALSE(ClothesCountAllowed(0, 2));
    EXPECT_FALSE(ClothesCountAllowed(0, -1));

    const std::vector<std::string> stored{"Coins",   "fr_apple",  "bl_house",   "ct_hat",
                                          "ra_wood", "tl_cobble", "dc_lantern", "en_pie",
                                          "fe_fast", "pl_carrot", "lu_worm",    "Gold"};
    // Clothes are spared as well: ct_hat is missing along with Coins, Gold and bl_house. The rest
    // keep the sequence in which they were stored.
    EXPECT_EQ(KindsToReset(stored),
              (std::vector<std::string>{"fr_apple", "ra_wood", "tl_cobble", "dc_lantern", "en_pie", "fe_fast",
                                        "pl_carrot", "lu_worm"}));
}

TEST_F(SystemDialogRulesTest, TestPriceOptionsGiveTheirCase) {
    EXPECT_EQ(TestPriceCaseOfOption("case 1 ($100, 100)"), 1);
    // The whole number after "case" counts, not just its first digit, and the numbers in brackets
    // are ignored.
    EXPECT_EQ(TestPriceCaseOfOption("case 12 (x, 1)"), 12);
    EXPECT_EQ(TestPriceCaseOfOption("none"), std::nullopt);
}

TEST_F(SystemDialogRulesTest, TheGoldLogIsNewestFirstWithSpendingInRed) {
    // The older record comes first and the ids are a number and a string, so reading must accept
    // both and the text must reverse the sequence.
    const auto records = ReadGoldLog(R"([
        {"id": 1, "date": "2024-03-03T14:05:09.250+03:00", "gold": 0,
         "reason": {"action": "admin_change", "kind": "", "count": 1}},
        {"id": "b", "date": "2024-03-04T08:00:00.000+00:00", "gold": 25,
         "reason": {"action": "buy", "kind": "<b>x</b>", "count": 2}}])");
    ASSERT_EQ(records.size(), 2u);
    // Each time is shown by the clock of its own offset, with the fraction cut off: 14:05:09+03:00
    // stays 14:05:09. An amount of 0 is red like spending. The kind is escaped, so tags within it
    // appear as text and do not style the log.
    EXPECT_EQ(GoldLogText(records),
              "<color=#302010>"
              "08:00:00 04-Mar-2024, <color=#00AA00>25</color>, [buy, " +
                  EscapeMarkup("<b>x</b>") +
                  ", 2], id=b\n"
                  "14:05:09 03-Mar-2024, <color=#AA0000>0</color>, [admin_change, , 1], id=1"
                  "</color>");
    EXPECT_TRUE(ReadGoldLog("").empty());
    // Empty text means an empty log, but valid JSON that is not a list is an error for the caller
    // to handle.
    EXPECT_THROW(ReadGoldLog("{\"id\": 1}"), JsonError);
}

}  // namespace
}  // namespace quoffles
