/*
 * Feeds small JSON tables to the typed game data and checks lookups, parsing and refusals against
 * them. UseTable builds a table from JSON text and makes it the one in use, so the tests read it
 * both through the returned reference and through global helpers such as DataRegistry and
 * Utils::GetItemDescription. Bounds get the closest attention: values just inside and just outside
 * a range, blank text, and rows that name no kind. The error messages are compared as whole texts.
 */
#include <climits>
#include <set>

#include "core/data/items/item_description.h"
#include "core/data/rewards/gifts.h"
#include "tests/support/fake_event.h"
#include "tests/support/memory_storage.h"
#include "tests/support/sdk_test.h"
#include "tests/support/tables.h"

namespace quoffles::Data {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::ThrowsMessage;
using RecordsTest = SdkTest;

TEST_F(RecordsTest, ExperienceGivesTheSameLevelWhateverTheHint) {
    const auto& levels = UseTable<Promotions>(
        R"([{"level": 1, "experience": 10}, {"level": 2, "experience": 20}, {"level": 3, "experience": 50}])");
    // Thresholds are inclusive: 19 is still level 1 and 20 is level 2. Experience below the first
    // threshold of 10 gives level 1 and anything past 50 stays at 3, so the lookup clamps at both
    // ends. The hints -1, 0 and 4 lie outside the table and must neither fail nor change the
    // result.
    for (const auto& [experience, level] :
         {std::pair{-5, 1}, {9, 1}, {19, 1}, {20, 2}, {49, 2}, {50, 3}, {INT_MAX, 3}}) {
        for (int hint = -1; hint <= 4; ++hint) {
            EXPECT_EQ(levels.GetLevelByExperience(experience, hint), level)
                << experience << ", hint " << hint;
        }
    }
    EXPECT_EQ(levels.GetExperienceByLevel(3), 50);
    // The reverse lookup does not clamp: the levels just below and just above the table throw.
    for (int level : {0, 4}) EXPECT_THROW(levels.GetExperienceByLevel(level), std::out_of_range);
    EXPECT_THAT([&] { levels.Find(1)->GetGroupProbabilities("bl_oven"); },
                ThrowsMessage<std::invalid_argument>("Invalid fiestival kind bl_oven"));
}

TEST_F(RecordsTest, DropForms) {
    const Drop wood("ra_wood", 1, 3, -5);
    // Semicolons split this into three pieces. The blank middle one is dropped, runs of spaces
    // count as one separator, and a probability of -5 is accepted.
    EXPECT_THAT(Drop::ParseArray(" ra_wood  1 3   -5 ; ;" + wood.ToString()), ElementsAre(wood, wood));
    EXPECT_EQ(FromJson<Drop>(ToJson(wood), JsonMode::Strict), wood);
    EXPECT_THROW(FromJsonText<Drop>(R"({"kind": "a", "minValue": 2, "maxValue": 1})"), JsonError);
    // Blank text means no drop and is no error, whereas four fields with a word in place of a
    // number are refused.
    EXPECT_EQ(Drop::Parse(" "), std::nullopt);
    EXPECT_THROW(Drop::Parse("a 1 x 5"), FormatError);

    // The second text breaks two rules, 2 over 1 and 101 over 100, and its message shows that the
    // range is checked before the probability.
    const std::pair<std::string_view, std::string> refused[] = {
        {"a 1 2", "data must contain four element seperated by spaces"},
        {"a 2 1 101", "min can't be greater than max"},
        {"a 1 2 101", "probability can't be greater than 100%"},
    };
    // Matching on the base class leaves the exact exception type open; only the message is fixed.
    for (const auto& [text, message] : refused)
        EXPECT_THAT([&] { Drop::Parse(text); }, ThrowsMessage<std::exception>(message));
    // The range 2 to 1 is wrong here as well, so this message proves that the kind is checked
    // first.
    EXPECT_THAT([] { Drop(" ", 2, 1, 0); }, ThrowsMessage<std::invalid_argument>("kind can't be empty"));
}

TEST_F(RecordsTest, ADropFallsAsOftenAsItsPercent) {
    const auto drawn = [](int percent) {
        std::set<int> counts;
        // The set keeps each distinct count once, in ascending order. At 99 percent a count of 0
        // has a chance of 1 in 100 per draw, so with independent draws 2000 of them miss it about
        // twice in a billion runs.
        for (int i = 0; i < 2000; ++i) counts.insert(Drop("a", 2, 3, percent).GetRandomCount());
        return counts;
    };
    EXPECT_THAT(drawn(0), ElementsAre(0));
    EXPECT_THAT(drawn(99), ElementsAre(0, 2, 3));
    EXPECT_THAT(drawn(100), ElementsAre(2, 3));
}

TEST_F(RecordsTest, AnObjectWithoutItsOwnDropsHasThoseOfTheAction) {
    const auto& drops = UseTable<Drops>(R"([
        {"action": "cut", "kinds": ["oak", "elm"], "dropBase": ["ra_wood 1 1 100"]},
        {"action": "cut", "dropReserve": ["ra_wood 1 1 5"]},
        {"action": "dig", "kinds": ["oak"]}])");
    // Has to be a view into the table: the checks below compare row addresses, which a copy would
    // not share.
    const auto rows = drops.Items();

    // A row that lists the object wins. "ash" is listed nowhere, so it gets the "cut" row without
    // kinds; "dig" has no such row, so "elm" gets null there.
    EXPECT_EQ(drops.FindItem("cut", "elm"), &rows[0]);
    EXPECT_EQ(drops.FindItem("cut", "ash"), &rows[1]);
    EXPECT_EQ(drops.FindItem("dig", "elm"), nullptr);
    EXPECT_THAT([&] { drops.FindItem(" ", "oak"); },
                ThrowsMessage<std::invalid_argument>("action can't be null or empty"));
    // The kind stands in dropBase of one row and in dropReserve of the other, so both lists have
    // to be searched.
    EXPECT_THAT(DataRegistry::GetDropInfoByKind("ra_wood"), ElementsAre(&rows[0], &rows[1]));
}

TEST_F(RecordsTest, ALootBoxNeedsWeightsThatFitItsElements) {
    const auto& boxes = UseTable<LootBoxes>(R"([
        {"kind": "sure", "elements": ["1G", "2G"], "percentage": [0, 5]},
        {"kind": "bare", "elements": ["1G"]},
        {"kind": "short", "elements": ["1G"], "percentage": [0, 5]}])");
    // With weights 0 and 5 the first element can't be drawn, which makes the random result
    // certain: "2G".
    EXPECT_EQ(boxes.FindItem("sure")->RandomElement().count, 2);
    // Both rows load without complaint and fail only when drawn from. "bare" has no weights at
    // all, and the whole weight of "short" lies on a second element that it lacks.
    for (const char* kind : {"bare", "short"})
        EXPECT_THROW(boxes.FindItem(kind)->RandomElement(), std::out_of_range);
}

TEST_F(RecordsTest, AnAreaReadsItsGrowthTexts) {
    const auto& area = *UseTable<Expansions>(R"([{"id": 1}, {"id": 4,
        "raw_garbageGrow": "tree 30M 2H; bush 45", "raw_garbageMax": "tree 3 x; bush +2; tree 5"}])")
                            .FindItem(4);

    // Times become seconds: 30M is 30 * 60 = 1800, 2H is 2 * 3600 = 7200, and a bare 45 is already
    // in seconds.
    EXPECT_THAT(area.garbageGrow,
                ElementsAre(Pair("tree", ElementsAre(1800, 7200)), Pair("bush", ElementsAre(45))));
    // "tree" comes twice and its last value, 5, holds, yet it stays ahead of "bush": groups keep
    // the order in which they first appear.
    EXPECT_THAT(area.garbageMax, ElementsAre(Pair("tree", 5), Pair("bush", 2)));
    EXPECT_THAT(area.specialGrow, IsEmpty());
    EXPECT_EQ(*FindGroup(area.garbageMax, "bush"), 2);
    EXPECT_EQ(FindGroup(area.garbageMax, "stone"), nullptr);
}

TEST_F(RecordsTest, TheLastPriceServesEveryLaterPurchase) {
    const auto& tree =
        UseTable<FruitTrees>(
            R"([{"kind": "te_a", "prices": ["1C:1", "2C:1", "3G:1"], "requirements": ["", "level 4"]}])")
            .Items()[0];
    // The count of earlier purchases is the index, clamped at both ends: -1 reads the first price,
    // and 9 reads the third and last.
    for (const auto& [bought, value] : {std::pair{-1, 1}, {0, 1}, {2, 3}, {9, 3}})
        EXPECT_EQ(ForPurchase(tree.prices, bought).price.Value(), value);
    // Each list is clamped by its own length, so two requirements can stand beside three prices.
    EXPECT_EQ(ForPurchase(tree.requirements, 9).ToString(), "level 4");
    // An empty list has no last entry to fall back on, so it throws.
    EXPECT_THROW(ForPurchase(std::vector<int>(), 0), std::out_of_range);
}

TEST_F(RecordsTest, TheStorageRemembersWhatWasCrafted) {
    const auto recipes = UseTable<Crafts>(R"([{"kind": "ra_key"}, {"kind": "ra_map"}])").Items();
    MemoryStorage storage;
    recipes[0].MarkCrafted(storage);

    // The key is part of the saved data: under another prefix, marks stored earlier would no
    // longer be found.
    EXPECT_EQ(storage.GetValue("CRFTD_ra_key"), 1);
    EXPECT_TRUE(recipes[0].HasBeenCrafted(storage));
    EXPECT_FALSE(recipes[1].HasBeenCrafted(storage));
}

TEST_F(RecordsTest, ACalendarEntryEndsBeforeItsLastSecondIsOver) {
    const auto& gold =
        UseTable<DoubleGoldEvents>(R"([{"id": 1, "minUserLevel": 5, "startDate": 100, "duration": 50}])");
    // The start counts and the end does not: 100 + 50 = 150 is already outside. At 149 the entry
    // still runs, so only the user level, 4 against the required 5, hides it.
    EXPECT_EQ(gold.FindEvent(99, 5), nullptr);
    EXPECT_NE(gold.FindEvent(100, 5), nullptr);
    EXPECT_EQ(gold.FindEvent(149, 4), nullptr);
    EXPECT_EQ(gold.FindEvent(150, 5), nullptr);

    const auto& events = UseTable<GameEvents>(
        R"([{"id": 1, "minUserLevel": 99, "startDate": 2000000000, "duration": 2000000000,
                                                   "levels": [{"level": 2, "orders": 7}]}])");
    // The end is 4,000,000,000, beyond the largest int of 2,147,483,647, so a sum in 32 bits would
    // lose this event. No user level is passed, and minUserLevel 99 does not hide it.
    const GameEventItem* event = events.FindEventItem(2'100'000'000);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->FindGameEventLevelData(2)->orders, 7);
    EXPECT_EQ(event->FindGameEventLevelData(1), nullptr);
    EXPECT_THROW(UseTable<EventStationSettings>("[]").Settings(), std::out_of_range);
}

TEST_F(RecordsTest, AnEventItemIsAvailableAndPricedOnlyInItsEvents) {
    StorageItem item;
    item.kind = "dc_a";
    item.price = Price::Parse("8V");
    // Asks for the current event at each call, so the same lambda meets a different refusal as the
    // test goes on.
    const auto pricing = [&] { item.GetPrice(CurrentEvent()); };
    EXPECT_TRUE(item.IsItemAvailable(nullptr));
    EXPECT_THAT(pricing, ThrowsMessage<std::invalid_argument>(
                             "Item dc_a is not an event item, but it's price is in event_coins"));

    item.events = {3, 5};
    // Passing true does not make up for a missing event once the item is tied to some.
    EXPECT_FALSE(item.IsItemAvailable(nullptr, true));
    EXPECT_THAT(pricing, ThrowsMessage<std::invalid_argument>(
                             "Can't determine price for dc_a because gameEvent is null"));

    // From here on CurrentEvent() finds this event. Its id 4 is in neither place of {3, 5}, hence
    // the mismatch.
    FakeEvent event(4, "SnowCoins");
    EXPECT_FALSE(item.IsItemAvailable(&event));
    EXPECT_THAT(pricing, ThrowsMessage<std::invalid_argument>(
                             "Can't determine price for dc_a because gameEvent doesn't match"));

    event.item.id = 5;
    EXPECT_TRUE(item.IsItemAvailable(&event));
    event.timeUntilFinish = 0;
    EXPECT_FALSE(item.IsItemAvailable(&event));
    // With true, an event whose time has run out still counts, provided that its id matches.
    EXPECT_TRUE(item.IsItemAvailable(&event, true));
    // The amount 8 is kept and the currency becomes that of the event. The price can be had
    // although no time is left.
    EXPECT_EQ(item.GetPrice(&event), Price("SnowCoins", 8));

    // A price in another currency needs no event, even for an item that is tied to events.
    item.price = Price::Parse("8G");
    EXPECT_EQ(item.GetPrice(nullptr), item.price);
}

TEST_F(RecordsTest, EachFamilyHasItsOwnDescription) {
    // Hides the shipped English texts, so that the expected descriptions depend on the few below
    // alone.
    for (const std::string& file : m_Shipped.List("content/lang/en"))
        m_Shipped.Hide("content/lang/en/" + file);
    m_Shipped.Put("content/lang/en/test.json",
                  R"({"dc_a_desc": "Pretty", "ra_a_desc": "Plain", "fr_carrot": "Carrot",
        "shop_plant_hint": "Ripens in __TIME__\n__HARVEST__", "shop_comfort_hint": "Comfort: __POINTS__",
        "axe_desc": "Chops", "axe_effect": "few __COUNT__", "axe_effect5": "many __COUNT__",
        "fishing_rod_desc": "Casts", "fishing_rod_effect": "few __COUNT__"})");
    UseTable<Plants>(
        R"([{"kind": "pl_a", "type": "Plant", "growTime": 90000, "fruit": "fr_carrot", "harvest": 3}])");
    UseTable<Decors>(R"([{"kind": "dc_a", "type": "Decor", "comfort": 1500}])");
    UseTable<Tools>(
        R"([{"kind": "axe0", "type": "axe", "period": 4}, {"kind": "axe1", "type": "axe", "level": 1, "period": 4},
        {"kind": "axe2", "type": "axe", "level": 2, "period": 5}, {"kind": "rod", "type": "fishing_rod", "level": 1, "period": 7}])");

    // 90000 seconds read as 25h, not as a day and an hour. "axe0" has no level and so no effect
    // line. A period of 5 picks "axe_effect5", but the rod with 7 has no such text and falls back
    // on the plain effect. A kind without any text shows its key after a "#".
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"pl_a", "Ripens in 25h\nCarrot: 3"},
        {"dc_a", "Comfort: +1\u2009500\nPretty"},
        {"axe0", "Chops"},
        {"axe1", "Chops\nfew 4"},
        {"axe2", "Chops\nmany 5"},
        {"rod", "Casts\nfew 7"},
        {"ra_a", "Plain"},
        {"pl_gone", "#pl_gone_desc"},
    };
    for (const auto& [kind, text] : cases) EXPECT_EQ(Utils::GetItemDescription(kind), text);

    EXPECT_EQ(Utils::GetCurrencyValue(999), "999");
    EXPECT_EQ(Utils::GetCurrencyValue(0, true), "+0");
    // INT_MIN has no positive counterpart in an int, so the digits can't be grouped by simply
    // negating it first.
    EXPECT_EQ(Utils::GetCurrencyValue(INT_MIN, true), "-2\u2009147\u2009483\u2009648");
}

}  // namespace
}  // namespace quoffles::Data
