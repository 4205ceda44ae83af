/*
 * Holds the shipped tables, texts and sources to the content rules, and tries the rules out by
 * planting a mistake and reading the fault it brings. A test changes files through m_Shipped, Read
 * loads the tables and builds a Content from them, and Check turns that into lines of text; so
 * whatever is planted has to be in place before Read. Exact matchers such as ElementsAre also
 * claim that nothing else is wrong. IsSupersetOf and Contains let the side effects of a planted
 * row pass, so tests that use them rule out false alarms separately.
 */
#include "tests/content/content.h"

#include "app/tables.h"
#include "core/data/data_registry.h"
#include "engine/base/text.h"
#include "tests/support/sdk_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::UnorderedElementsAre;

class ContentTest : public SdkTest {
protected:
    // The order matters: a table has to be registered for the load to fill it, and loaded before
    // Content's constructor, which the empty braces call, asks it for its mentions. A test may
    // call this twice; the second call loads again and so sees what was put or registered in
    // between.
    static Content Read() {
        RegisterTables();
        Await(DataRegistry::LoadDataAsync());
        return {};
    }

    /// Puts a row before those that the table ships with.
    void PlantRow(std::string_view table, std::string_view row) {
        // The file is rewritten with the new row at index 0, so earlier plants move down: after
        // planting A and then B, B is row 1 and A is row 2. This keeps the expected row numbers
        // independent of how many rows ship.
        Json rows = Json::Parse(m_Shipped.Read(Data::TableFile(table)));
        rows.AsArray().insert(rows.AsArray().begin(), Json::Parse(row));
        m_Shipped.Put(Data::TableFile(table), rows.Dump());
    }

    // The texts go into files of their own beside the shipped ones, so a planted key adds to a
    // language. Both languages are written together, because a key that only one of them has is
    // itself a fault.
    void PlantTexts(std::string english, std::string russian) {
        m_Shipped.Put("content/lang/en/planted.json", std::move(english));
        m_Shipped.Put("content/lang/ru/planted.json", std::move(russian));
    }

    static Faults CheckWithCode(std::string_view code) {
        Content content = Read();
        content.Add(MentionsInCode("planted.cpp", code));
        return Check(content);
    }
};

TEST_F(ContentTest, WhatShipsHasNoFault) {
    Content content = Read();
    // The count before the scan is the yardstick. If the scan added nothing, Check would have no
    // code to find fault with, and the test would pass for the wrong reason.
    const std::size_t inTables = content.mentions.size();
    content.ScanSources();
    ASSERT_GT(content.mentions.size(), inTables) << "the sources were not found";

    // Each fault becomes a failure of its own, so one run lists them all.
    for (const std::string& fault : Check(content)) ADD_FAILURE() << fault;
}

TEST_F(ContentTest, FindsKindsThatDoNotExist) {
    // The good entries beside the wrong ones pin the index, which counts from 0: ra_wood passes as
    // ingredient 0, so ra_wod is 1. "5g" with a small g is taken for a kind, whereas "3G" in other
    // tests is gold. Requirements are split at the semicolon, which makes ra_nothing number 1.
    PlantRow("crafts",
             R"({"kind": "ra_coal", "building": "oven", "ingridients": ["ra_wood 2", "ra_wod 1", "5g"],
                           "requirements": "level 2; rare_item ra_nothing"})");
    // This row has no kind, so its fault says plain "row 1" with no name in parentheses. "Coins"
    // is known and "Coin" is not: a name has to match in full.
    PlantRow("drops", R"({"action": "ac_planted", "dropReserve": ["Coins 1 2 50", "Coin 1 2 50"]})");

    EXPECT_THAT(Check(Read()),
                UnorderedElementsAre(
                    "content/tables/crafts.json, row 1 (ra_coal), member building: no kind 'oven'",
                    "content/tables/crafts.json, row 1 (ra_coal), member ingridients[1]: no kind 'ra_wod'",
                    EndsWith("member ingridients[2]: no kind '5g'"),
                    EndsWith("member requirements[1]: no kind 'ra_nothing'"),
                    "content/tables/drops.json, row 1, member dropReserve[1]: no kind 'Coin'"));
}

TEST_F(ContentTest, FindsAKindThatCannotBeShown) {
    // The festival fields are filled in, with the minimum below the maximum and the others at 1,
    // because goods that can be ordered face rules of their own and ElementsAre would trip over
    // any further fault.
    PlantRow("rare_items",
             R"({"kind": "ra_planted", "type": "Wood", "festivalMinCount": 1, "festivalMaxCount": 3,
                               "festivalDifficulty": 1, "festivalRequiredUserLevel": 1,
                               "festivalCurrencyCoinsReward": 1})");
    // The name exists in both languages, so only the description is missing; its key is the kind
    // plus "_desc".
    PlantTexts(R"({"ra_planted": "Twig"})", R"({"ra_planted": "Прутик"})");

    // Nor is it any good to show: nothing gives it.
    EXPECT_THAT(Check(Read()), ElementsAre(EndsWith("(ra_planted), member kind: no picture 'ra_planted'"),
                                           EndsWith("no EN text 'ra_planted_desc'"),
                                           EndsWith("no RU text 'ra_planted_desc'"),
                                           EndsWith("(ra_planted): nothing gives it and nothing takes it")));
}

// A row type of the test's own. Members ties the fields to their JSON keys, and the faults below
// name those same keys although no rule was written for this table. One field is a plain string
// and the other a Cost, so both ways of naming a kind are tried.
struct Wish : Data::DataItem {
    std::string goods;
    Cost bribe;

    void Members(JsonMembers& m) {
        m("goods", goods);
        m("bribe", bribe);
    }
};

// The name has to equal that of the file content/tables/wishes.json, since that is how file and
// table are matched.
struct Wishes : Data::BaseDataTable<Wish> {
    static constexpr std::string_view kName = "wishes";
};

TEST_F(ContentTest, ChecksANewTableAsSoonAsItIsRegistered) {
    m_Shipped.Put("content/tables/wishes.json", R"([{"goods": "fr_moon", "bribe": "3G; Silver 2"}])");
    // A file without a table is a fault by itself. Otherwise a table that nobody registered would
    // go unread, and its mistakes with it.
    EXPECT_THAT(Check(Read()), ElementsAre("content/tables/wishes.json: no table is registered for it"));

    // This registration outlasts the RegisterTables call inside the next Read. The first fault
    // then goes away and the cells are looked into: "3G" passes as bribe[0], while Silver fails as
    // bribe[1].
    DataRegistry::Register<Wishes>();
    EXPECT_THAT(Check(Read()),
                ElementsAre(EndsWith("goods: no kind 'fr_moon'"), EndsWith("bribe[1]: no kind 'Silver'")));
}

TEST_F(ContentTest, FindsAMalformedLateTable) {
    // Wish holds goods as a string, so the number 3 does not load. Read still returns and Check
    // still runs: the failure has to come out as a fault, since a table left without rows offers
    // nothing else to complain about.
    m_Shipped.Put("content/tables/wishes.json", R"([{"goods": 3}])");
    DataRegistry::RegisterLate<Wishes>();
    EXPECT_THAT(Check(Read()), ElementsAre("content/tables/wishes.json: its rows did not load"));
}

TEST_F(ContentTest, FindsLanguagesThatDisagree) {
    // Each language is held against the other, in both directions. planted_hello exists in both
    // with different placeholders, which makes two faults; one direction alone would miss a
    // placeholder that only the translation has. __NAME__ does not count as present in
    // __USER_NAME__, because a placeholder is matched whole, with its double underscores.
    PlantTexts(R"({"planted_hello": "Hello, __NAME__!", "planted_bye": "Bye"})",
               R"({"planted_hello": "Привет, __USER_NAME__!"})");

    EXPECT_THAT(Check(Read()),
                UnorderedElementsAre("content/lang/en: no RU text 'planted_bye'",
                                     "content/lang/en: the RU text 'planted_hello' lacks __NAME__",
                                     "content/lang/ru: the EN text 'planted_hello' lacks __USER_NAME__"));
}

TEST_F(ContentTest, FindsTextsThatCodeAndTablesMiss) {
    PlantRow("game_events", R"({"id": 900, "nameLabel": "planted_title"})");
    // An area is named wherever a repair waits for it to open.
    PlantRow("expansions", R"({"id": 901})");
    // planted_key is missing altogether, while req_level exists but has no __LVL__, so the level
    // passed in would not show up in the text. Both languages are asked each time, which makes
    // four faults from the code beside the four from the rows.
    const Faults faults = CheckWithCode(R"(Lang::GetString("planted_key");
                                           Lang::GetReplaceString("req_level", "__LVL__", level);)");

    EXPECT_THAT(faults,
                testing::UnorderedElementsAre(
                    EndsWith("nameLabel: no EN text 'planted_title'"), EndsWith("no RU text 'planted_title'"),
                    EndsWith("id: no EN text 'expansion901'"), EndsWith("id: no RU text 'expansion901'"),
                    "planted.cpp:1: no EN text 'planted_key'", "planted.cpp:1: no RU text 'planted_key'",
                    "planted.cpp:2: the EN text 'req_level' lacks __LVL__",
                    "planted.cpp:2: the RU text 'req_level' lacks __LVL__"));
}

TEST_F(ContentTest, FindsSoundsThatDoNotResolve) {
    PlantRow("sounds",
             R"({"rootName": "Voice", "soundClipDataList": [{"key": "v_moo", "clip": "Voice/moo"}]})");
    // button_click is there to pass. The code gives bare names and the faults give full ones:
    // PlaySFX("boing") is looked up as SFX/boing, and PlayVoice("v_moo") as Voice/v_moo_en, with
    // the language added.
    const Faults faults =
        CheckWithCode(R"(PlaySFX("button_click", 1); PlaySFX("boing", 1); PlayVoice("v_moo");)");

    // The order is part of the claim: the table's mention was gathered by Content's constructor,
    // and those of the snippet were appended after it, in the order of the calls.
    EXPECT_THAT(faults, ElementsAre(EndsWith("member soundClipDataList[0].clip: no clip 'Voice/moo'"),
                                    "planted.cpp:1: no sound 'SFX/boing'",
                                    "planted.cpp:1: no sound 'Voice/v_moo_en'"));
}

TEST_F(ContentTest, FindsBuildingsThatLeaveTheirAreaShutAndReplacementsWithoutSteps) {
    // Removed after repair, and replaced at once: neither would ever stand finished to open its area. The
    // group of the third is no group at all, so the factory would make it a forge.
    PlantRow("buildings", R"({"kind": "bl_planted_house", "group": "tiger"})");
    PlantRow("buildings", R"({"kind": "bl_mill_ruins_planted", "removeAfterRepair": true})");
    // The replacement is JSON inside a JSON string, so its quotes keep their backslashes even in a
    // raw literal. The mistake is steps 0, as a replacement needs steps above 0.
    PlantRow("buildings", R"({"kind": "bl_gate_planted", "steps": 0,
                             "replacement": "{\"id\": \"x\", \"kind\": \"bl_mill\", \"pos\": [0, 0]}"})");
    // Of the three areas the last one planted comes first: 92 is row 1, 91 is row 2 and 90 is row
    // 3. Areas 91 and 92 share a building and differ only in removeBuilding, which says that the
    // building may go; so 91 has to be a fault and 92 must not be.
    PlantRow("expansions", R"({"id": 90, "building": "bl_mill_ruins_planted"})");
    PlantRow("expansions", R"({"id": 91, "building": "bl_gate_planted"})");
    PlantRow("expansions", R"({"id": 92, "building": "bl_gate_planted", "removeBuilding": true})");

    EXPECT_THAT(
        Check(Read()),
        testing::IsSupersetOf(
            {"content/tables/expansions.json, row 2 (91), member removeBuilding: bl_gate_planted leaves "
             "the board on its repair",
             "content/tables/expansions.json, row 3 (90), member removeBuilding: bl_mill_ruins_planted "
             "leaves the board on its repair",
             "content/tables/buildings.json, row 1 (bl_gate_planted), member steps: a building with a "
             "replacement needs steps above 0",
             "content/tables/buildings.json, row 3 (bl_planted_house), member group: no building group "
             "'tiger'"}));
    // IsSupersetOf cannot claim that something is absent, so this loop does it for area 92 and
    // lets all other faults pass.
    for (const std::string& fault : Check(Read()))
        EXPECT_THAT(fault, testing::Not(testing::HasSubstr("row 1 (92)")));
}

TEST_F(ContentTest, FindsAnOpenerWithoutItsLevelAndABuildingThatItsLevelCannotWalkTo) {
    // It would open its area with the game.
    PlantRow("buildings", R"({"kind": "bl_gate_planted", "canBuy": true})");
    // This row ties area 90 to the building. The building is for sale without requirements, so no
    // level holds the area back, and that is what the rule reports.
    PlantRow("expansions", R"({"id": 90, "building": "bl_gate_planted"})");
    // The age-old stump, offered at level 9, back inside the land behind the bridge, which opens at 11.
    std::string valley = m_Shipped.Read("content/levels/valley.json");
    // The level file is edited as text: find the stump by its id, then the first "pos" after it.
    // This needs the stump's pos to follow its id in the file. The assertion below stops the test
    // if the stump has been renamed or taken out.
    const std::size_t stump = valley.find(R"("id": "age_old_stump")");
    ASSERT_NE(stump, std::string::npos);
    const std::size_t pos = valley.find(R"("pos": [)", stump);
    // The length runs through the closing bracket: with pos at 100 and the bracket at 116, 116 + 1
    // - 100 = 17 characters are replaced.
    valley.replace(pos, valley.find(']', pos) + 1 - pos, R"("pos": [245, 171])");
    m_Shipped.Put("content/levels/valley.json", valley);

    const Faults faults = Check(Read());
    // The two nines mean different things: the stump is offered at level 9, and it stands in area
    // number 9. As that area opens at 11, a player at level 9 or 10 would be offered a building
    // that cannot be reached.
    EXPECT_THAT(faults,
                testing::IsSupersetOf(
                    {EndsWith("(bl_gate_planted), member requirements: it opens area 90 and names no level"),
                     EndsWith("(bl_age_old_stump), member requirements: opens at level 9, but it stands "
                              "in area 9, which opens at level 11")}));
    for (const std::string& fault : faults)
        EXPECT_THAT(fault, testing::Not(testing::HasSubstr("(bl_rope_bridge)")))
            << "it stands where it opens";
}

TEST_F(ContentTest, FindsToolTypesThatMissALevel) {
    // Rows are taken away here instead of planted. The axe is the level 0 row of its type and
    // pickaxe_1 the level 1 row of its own, so a missing first row and a gap above it are both
    // tried. Other data may still name the removed kinds, so further faults are allowed.
    Json rows = Json::Parse(m_Shipped.Read(Data::TableFile("tools")));
    std::erase_if(rows.AsArray(), [](const Json& row) {
        return row["kind"].AsText() == "axe" || row["kind"].AsText() == "pickaxe_1";
    });
    m_Shipped.Put(Data::TableFile("tools"), rows.Dump());

    EXPECT_THAT(
        Check(Read()),
        testing::IsSupersetOf({"content/tables/tools.json: the tool type 'axe' has no row of level 0",
                               "content/tables/tools.json: the tool type 'pickaxe' has no row of level 1"}));
}

TEST_F(ContentTest, FindsABackpackLevelWithoutItsTrader) {
    Json rows = Json::Parse(m_Shipped.Read(Data::TableFile("travel_offers")));
    // All offers of level 2 have to go, since one that stayed would satisfy the rule.
    std::erase_if(rows.AsArray(), [](const Json& row) { return row["level"] == Json(2); });
    m_Shipped.Put(Data::TableFile("travel_offers"), rows.Dump());

    EXPECT_THAT(Check(Read()),
                testing::Contains("content/tables/travel_offers.json: no row for the backpack's level 2"));
}

TEST_F(ContentTest, FindsGoldInPaymentsAndGiftsThatLogNoGold) {
    // Each row goes into a different table, so each is row 1 there. Gold is written both ways, as
    // "3G" and as "Gold 2", and stands first in one list and last in others, because the rule has
    // to look at each entry and not just the first. The wood and coins beside it are allowed.
    PlantRow("buildings", R"({"kind": "bl_planted", "startPrice": "ra_wood 2; 3G"})");
    PlantRow("crafts",
             R"({"kind": "en_planted", "building": "bl_oven", "ingridients": ["ra_wood 1", "Gold 2"]})");
    PlantRow("tools", R"({"kind": "axe_planted", "type": "axe", "level": 9, "price": "2G; 30C"})");
    PlantRow("researches", R"({"kind": "rs_planted", "building": "bl_oven", "price": "1G"})");
    PlantRow("npc", R"({"kind": "an_planted", "rewards": ["Coins 5", "Gold 1"]})");

    const Faults faults = Check(Read());
    // The wording is the same for payments and gifts; only table, kind and member differ.
    const auto gold = [](std::string_view table, std::string_view kind, std::string_view member) {
        return fmt::format(
            "content/tables/{}.json, row 1 ({}), member {}: no gold here, as it is never logged", table, kind,
            member);
    };
    EXPECT_THAT(faults,
                testing::IsSupersetOf(
                    {gold("buildings", "bl_planted", "startPrice"),
                     gold("crafts", "en_planted", "ingridients"), gold("tools", "axe_planted", "price"),
                     gold("researches", "rs_planted", "price"), gold("npc", "an_planted", "rewards")}));
}

TEST_F(ContentTest, FindsRecipesWithMoreIngredientsThanTheCraftDialogShows) {
    // Four ingredients are exactly what the dialog shows and have to pass; the recipe planted next
    // has five. The pair marks the edge, so a rule that already objected at four would fail this
    // test.
    PlantRow("crafts", R"({"kind": "en_planted", "building": "bl_oven",
                          "ingridients": ["ra_wood 1", "ra_leaf 1", "ra_bark 1", "fr_carrot 1"]})");
    PlantRow("crafts", R"({"kind": "en_stew_planted", "building": "bl_oven",
                          "ingridients": ["ra_wood 1", "ra_leaf 1", "ra_bark 1", "fr_carrot 1", "fr_apple 1"]})");

    const Faults faults = Check(Read());
    EXPECT_THAT(faults, testing::Contains(
                            "content/tables/crafts.json, row 1 (en_stew_planted), member ingridients: 5 "
                            "ingredients, of which the dialog shows 4"));
    EXPECT_THAT(faults,
                testing::Not(testing::Contains(testing::HasSubstr("(en_planted), member ingridients"))));
}

TEST_F(ContentTest, FindsQuestsThatCanNeverOpenOrAdvance) {
    // One switched off behind a locked one is no fault: it waits to be switched on.
    PlantRow("quests", R"({"name": "plantedOff", "disabled": true, "prev": ["plantedLocked"],
                           "targets": [{"name": "q_openGiftBox_t1", "action": "ac_cut_weed", "count": 1}]})");
    // The unknown name in prev brings two faults: there is no such quest, and this one can
    // therefore never open. The targets of the planted quests mostly borrow texts that ship, such
    // as q_openGiftBox_t1, so that no missing text is reported besides the intended ones.
    PlantRow("quests", R"({"name": "plantedLocked", "prev": ["plantedNothing"],
                           "targets": [{"name": "q_openGiftBox_t1", "action": "ac_cut_weed", "count": 1}]})");
    // Nearly every member holds a mistake. The first story line leads to the missing key
    // story_arrival_5, the second has no key, and the third has both a wrong side and an unknown
    // portrait, each reported separately. In the targets, nothing reports ac_fr_cut_weed,
    // ac_have_fruit lacks its kind, and the list "pl_carrot, pl_nothing" fails in its second entry
    // only.
    PlantRow("quests", R"({"name": "plantedDeaf", "story": ["bubble story_arrival_ 5", "left hedgehog_joy",
                                                        "up nobody_joy story_arrival_1"],
                           "start_mail_prize": ["nobody", ["tl_cobble 2"]], "targets": [
        {"name": "q_planted_t1", "action": "ac_fr_cut_weed", "count": 1},
        {"name": "q_openGiftBox_t1", "action": "ac_have_fruit", "count": 2},
        {"name": "q_wearHat_t1", "action": "ac_harvest_plant", "kind": "pl_carrot, pl_nothing", "count": 1}]})");
    // Only the name is wrong here: the rule knows it as a quest of old saves, so a row of the
    // table may not carry it.
    PlantRow("quests", R"({"name": "getBrokenHive",
                           "targets": [{"name": "q_openGiftBox_t1", "action": "ac_cut_weed", "count": 1}]})");

    using testing::HasSubstr;
    const Faults faults = Check(Read());
    // The match is exact, so plantedOff, which ended up as row 4, is shown to be faultless by its
    // absence. The place of the mail's sender reads plain "row 2", without the quest's name.
    EXPECT_THAT(faults,
                UnorderedElementsAre(
                    HasSubstr("row 1 (getBrokenHive): a quest of old saves"),
                    HasSubstr("row 2 (plantedDeaf), member story[0]: no EN text 'story_arrival_5'"),
                    HasSubstr("row 2 (plantedDeaf), member story[0]: no RU text 'story_arrival_5'"),
                    EndsWith("row 2 (plantedDeaf), member story[1]: a story line is \"side portrait key "
                             "[listener]\""),
                    EndsWith("row 2 (plantedDeaf), member story[2]: no side 'up'"),
                    EndsWith("row 2 (plantedDeaf), member story[2]: no picture 'nobody_joy'"),
                    EndsWith("row 2, member start_mail_prize[0]: no EN text 'nobody'"),
                    EndsWith("row 2, member start_mail_prize[0]: no RU text 'nobody'"),
                    EndsWith("row 2 (plantedDeaf), member targets[0]: nothing reports 'ac_fr_cut_weed' "
                             "to the quests"),
                    HasSubstr("row 2 (plantedDeaf), member targets[0].name: no EN text 'q_planted_t1'"),
                    HasSubstr("row 2 (plantedDeaf), member targets[0].name: no RU text 'q_planted_t1'"),
                    EndsWith("row 2 (plantedDeaf), member targets[1]: 'ac_have_fruit' needs a kind to watch"),
                    EndsWith("row 2 (plantedDeaf), member targets[2].kind: no kind 'pl_nothing'"),
                    EndsWith("row 3 (plantedLocked), member prev: no quest 'plantedNothing'"),
                    EndsWith("row 3 (plantedLocked): the quest can never open")));
}

// No fixture is needed, as MentionsInCode works on the text it is handed.
TEST(CodeMentionsTest, TakesOnlyWholeLiteralsThatReachTheArgument) {
    // Each case pairs code with the names expected from it, and "x" marks literals that must not
    // be taken. Both branches of ?: count, but not the strings in its condition; "_desc" is only a
    // piece of a key, and Pick("x") may return something else. "drop" with 2 stands for drop1 and
    // drop2. The last two cases check that comments are skipped, and that a quote in a character,
    // a digit separator, an escape or a raw string does not throw off the search for where a
    // literal ends.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(Lang::GetString(Is(kind, "x") && type == "y" ? "a" : "b"))", "a b"},
        {R"(Lang::GetString(kind + "_desc"); Lang::GetString(Pick("x")); prefs.GetString("x"))", ""},
        {R"(Lang::GetReplaceString("a", {{"__X__", Lang::GetReplaceString("b", "__Y__", "x")}}))",
         "a __X__ b __Y__"},
        {R"(node.Add<LocalizedTextLabel>("a"); node.Get<LocalizedTextLabel>())", "a"},
        {R"(Lang::GetMultiString("a b"); Images::GetImage(Find(x, "x"), "c", false))", "a b c"},
        {R"(sound->PlayRandomSFX("drop", 2); sound->PlayRandomVoice({"a", "b"}))",
         "SFX/drop1 SFX/drop2 Voice/a Voice/b"},
        {"// Lang::GetString(\"x\")\n/* Lang::GetString(\"x\") */ Lang::GetString(/*key*/ \"a\")", "a"},
        {R"-(f('"', 3'600, "\"//", R"(")"); Lang::GetString("a"))-", "a"},
    };
    for (const auto& [code, expected] : cases) {
        std::vector<std::string> found;
        for (const Mention& mention : MentionsInCode("", code)) {
            // A name is followed by its own placeholders, so the nested call gives "a __X__ b
            // __Y__" and would show a placeholder credited to the wrong key.
            found.push_back(mention.name);
            found.insert(found.end(), mention.placeholders.begin(), mention.placeholders.end());
        }
        EXPECT_EQ(Join(found, " "), expected) << code;
    }
}

TEST_F(ContentTest, FindsAnAchievementThatItsCategoryDoesNotHold) {
    // Action and kind both exist; only the pairing with the category "cook" is wrong, so exactly
    // one fault may come.
    PlantRow("achievements", R"({"name": "clPlanted", "cl_type": "cook",
                                 "targets": [{"action": "ac_make_rare", "kind": "fr_carrot"}]})");

    EXPECT_THAT(Check(Read()),
                ElementsAre("content/tables/achievements.json, row 1 (clPlanted), member targets: "
                            "ac_make_rare fr_carrot is no deed of the category 'cook'"));
}

TEST_F(ContentTest, FindsWhatSellsBackForAsMuchAsItCosts) {
    // An equal price is already a fault: what costs 5C and sells for 5C can be used and tried at
    // no cost. The message spells 5C out as "Coins 5". The food row goes further and sells for 3
    // gold what it bought for 2.
    PlantRow("plants",
             R"({"kind": "pl_planted", "type": "Plant", "canBuy": true, "price": "5C", "sellPrice": "5C"})");
    PlantRow("food",
             R"({"kind": "en_planted", "type": "Food", "canBuy": true, "price": "2G", "sellPrice": "3G"})");
    // Gold that turns into coins is no profit, and what the shop does not sell is never bought back.
    PlantRow(
        "fertilizers",
        R"({"kind": "fe_planted", "type": "Fertilizer", "canBuy": true, "price": "1G", "sellPrice": "40C"})");
    PlantRow("rare_items", R"({"kind": "ra_planted", "type": "Craft", "price": "1C", "sellPrice": "9C"})");

    const Faults faults = Check(Read());
    EXPECT_THAT(faults,
                testing::IsSupersetOf(
                    {"content/tables/plants.json, row 1 (pl_planted), member sellPrice: Coins 5 buys "
                     "back at no less than its price Coins 5",
                     "content/tables/food.json, row 1 (en_planted), member sellPrice: Gold 3 buys back "
                     "at no less than its price Gold 2"}));
    // The rows that must stay quiet: 1G and 40C are different currencies and are not compared, and
    // 9C over 1C does not count without canBuy.
    for (const std::string& fault : faults) {
        EXPECT_THAT(fault, testing::Not(testing::HasSubstr("fe_planted), member sellPrice")));
        EXPECT_THAT(fault, testing::Not(testing::HasSubstr("ra_planted), member sellPrice")));
    }
}

TEST_F(ContentTest, FindsRecipesThatOpenBeforeTheirFruitGrows) {
    // The recipe opens at level 2, but watermelons come at 22. The salad is itself made from other
    // things, so its level, 23, has to be worked out from its own making. Each late ingredient
    // gets its own line, not just the latest one, while the carrot gets none.
    PlantRow("crafts", R"({"kind": "en_planted", "building": "bl_summer_kitchen", "requirements": "level 2",
                           "ingridients": ["fr_watermelon 1", "en_fruit_salad 1", "fr_carrot 2"]})");

    const Faults faults = Check(Read());
    const auto early = [](std::string_view kind, int level) {
        return fmt::format(
            "content/tables/crafts.json, row 1 (en_planted), member requirements: opens at "
            "level 2, but {} comes at level {}",
            kind, level);
    };
    EXPECT_THAT(faults, testing::IsSupersetOf({early("fr_watermelon", 22), early("en_fruit_salad", 23)}));
    for (const std::string& fault : faults)
        EXPECT_THAT(fault, testing::Not(testing::HasSubstr("fr_carrot comes")));
}

TEST_F(ContentTest, FindsWhatIsAskedBeforeItCanBeHad) {
    // Nothing in the ordinary game makes this.
    PlantRow("rare_items", R"({"kind": "ra_planted", "type": "Craft", "sellPrice": "2C"})");
    // Without requirements a recipe is open from level 1. ra_planted has a row but no source,
    // which is a different fault from coming late: the message says that it cannot be had, and
    // names no level.
    PlantRow("crafts", R"({"kind": "en_planted", "building": "bl_summer_kitchen", "result": 1, "steps": 1,
                           "ingridients": ["ra_planted 1", "ra_leaf 2"]})");
    // Crystals are dug only in areas that open late, and the emerald mine waits for its level.
    PlantRow("researches",
             R"({"kind": "rs_planted", "building": "bl_science_machine", "requirements": "level 2",
                               "price": "ra_crystal 2"})");
    // Wood and coins can be paid at level 3, so of the three parts of this price only the emerald
    // may be reported.
    PlantRow("tools", R"({"kind": "axe_planted", "type": "axe", "level": 1, "requirements": "level 3",
                          "price": "ra_emerald 1; ra_wood 5; 20C"})");
    // The forge makes the keen axe from level 8 on, and only after the axe below it.
    PlantRow("quests", R"({"name": "plantedToolEarly", "level": 2,
        "targets": [{"name": "q_openGiftBox_t1", "action": "ac_make_rare", "kind": "axe_2", "count": 1}]})");
    // A quest's prize comes once: enough to pay for a repair, not for a recipe.
    PlantRow("rare_items", R"({"kind": "ra_planted_gift", "type": "Craft", "sellPrice": "2C"})");
    PlantRow("quests", R"({"name": "plantedGiver", "prize": ["ra_planted_gift 3"],
        "targets": [{"name": "q_openGiftBox_t1", "action": "ac_have_rare", "kind": "ra_wood", "count": 1}]})");
    // The quest gives three gifts, once. The building planted next asks for two and is built once,
    // so 2 out of 3 is enough. This recipe asks for a single one but can be made again and again,
    // which no one-time gift can feed.
    PlantRow("crafts",
             R"({"kind": "en_planted_stew", "building": "bl_summer_kitchen", "result": 1, "steps": 1,
                           "ingridients": ["ra_planted_gift 1"]})");
    PlantRow("buildings", R"({"kind": "bl_planted", "canBuy": true, "startPrice": "ra_planted_gift 2"})");
    // Planted third of six quests, it ends up as row 4, behind plantedLate, plantedAfter and
    // plantedFishing. Another quest planted after it would change the number expected below.
    PlantRow("quests", R"({"name": "plantedEarly", "level": 2,
        "targets": [{"name": "q_openGiftBox_t1", "action": "ac_have_rare", "kind": "ra_emerald", "count": 1}]})");
    // A quest opens no sooner than the one before it.
    PlantRow("quests", R"({"name": "plantedLate", "level": 24,
        "targets": [{"name": "q_openGiftBox_t1", "action": "ac_have_rare", "kind": "ra_wood", "count": 1}]})");
    // The same target as plantedEarly and the same level 2, but prev makes it wait for
    // plantedLate. It therefore opens at 24 at the earliest, when emeralds can be had, and must
    // not be a fault.
    PlantRow("quests", R"({"name": "plantedAfter", "level": 2, "prev": ["plantedLate"],
        "targets": [{"name": "q_openGiftBox_t1", "action": "ac_have_rare", "kind": "ra_emerald", "count": 1}]})");

    // The fishing tackle fishes, which is a timed event; a deck of the same group by the water does not.
    PlantRow("buildings",
             R"({"kind": "bl_planted_deck", "group": "fishing", "canBuy": true, "startPrice": "20C"})");
    // Both targets ask for a finished building at level 2. The tackle has to be reported and the
    // deck must not be, so the group "fishing" alone cannot decide whether something belongs to a
    // timed event.
    PlantRow("quests", R"({"name": "plantedFishing", "level": 2, "targets": [
        {"name": "q_openGiftBox_t1", "action": "ac_finish_build", "kind": "bl_fishing_tackle", "count": 1},
        {"name": "q_wearHat_t1", "action": "ac_finish_build", "kind": "bl_planted_deck", "count": 1}]})");

    using testing::HasSubstr;
    using testing::MatchesRegex;
    const Faults faults = Check(Read());
    // EndsWith and MatchesRegex give matchers of different types, so the element type is spelled
    // out. MatchesRegex has to cover the whole line, hence the leading ".*". Where the level
    // follows from shipped areas and recipes, any number will do. For axe_2 the pattern accepts 8,
    // 9 and 10 to 99, and refuses 7 or less, when the forge does not make it yet.
    EXPECT_THAT(
        faults,
        testing::IsSupersetOf(std::vector<testing::Matcher<std::string>>{
            EndsWith("(en_planted), member requirements: opens at level 1, but ra_planted cannot be had "
                     "outside timed events"),
            EndsWith(
                "(en_planted_stew), member requirements: ra_planted_gift is only ever given, never grown, "
                "gathered, made or bought"),
            MatchesRegex(".*researches.json, row 1 \\(rs_planted\\), member price: opens at level 2, but "
                         "ra_crystal comes at level [0-9]+"),
            MatchesRegex(".*tools.json, row 1 \\(axe_planted\\), member price: opens at level 3, but "
                         "ra_emerald comes at level [0-9]+"),
            MatchesRegex(".*quests.json, row 4 \\(plantedEarly\\), member targets\\[0\\]: opens at level "
                         "2, but ra_emerald comes at level [0-9]+"),
            MatchesRegex(
                ".*\\(plantedToolEarly\\), member targets\\[0\\]: opens at level 2, but axe_2 comes at "
                "level ([89]|[1-9][0-9])"),
            EndsWith(
                "(plantedFishing), member targets[0]: opens at level 2, but bl_fishing_tackle cannot be had "
                "outside timed events")}));
    // These are the cases where a rule could go too far: the quest that waits for a late one, the
    // common goods beside a late one, the repair paid with gifts, and the deck.
    for (const std::string& fault : faults) {
        EXPECT_THAT(fault, testing::Not(HasSubstr("plantedAfter"))) << fault;
        EXPECT_THAT(fault, testing::Not(HasSubstr("but ra_wood"))) << fault;
        EXPECT_THAT(fault, testing::Not(HasSubstr("but ra_leaf"))) << fault;
        EXPECT_THAT(fault, testing::Not(HasSubstr("(bl_planted), member startPrice"))) << fault;
        EXPECT_THAT(fault, testing::Not(HasSubstr("but bl_planted_deck"))) << fault;
    }
}

TEST_F(ContentTest, FollowsQuestsAndDropsAsTheyComeAbout) {
    // A quest switched off gives nothing; one opened by a late quest, or a recipe that waits for it, may ask
    // for what comes late.
    PlantRow("rare_items", R"({"kind": "ra_planted_gift", "type": "Craft", "sellPrice": "2C"})");
    // The prize that paid for bl_planted in the test above, now from a quest that is switched off.
    // The building asks for only one gift of the three, and still it cannot be paid.
    PlantRow("quests", R"({"name": "plantedOff", "disabled": true, "prize": ["ra_planted_gift 3"],
        "targets": [{"name": "q_openGiftBox_t1", "action": "ac_have_rare", "kind": "ra_wood", "count": 1}]})");
    PlantRow("buildings", R"({"kind": "bl_planted", "canBuy": true, "startPrice": "ra_planted_gift 1"})");
    PlantRow("quests", R"({"name": "plantedLate", "level": 24,
        "targets": [{"name": "q_openGiftBox_t1", "action": "ac_have_rare", "kind": "ra_wood", "count": 1}]})");
    // It names no level of its own, so it takes its time from plantedLate, which opens at 24. Read
    // as a quest of level 1, it would be reported for the emerald.
    PlantRow("quests", R"({"name": "plantedOpened", "activates_by": ["plantedLate"],
        "targets": [{"name": "q_openGiftBox_t1", "action": "ac_have_rare", "kind": "ra_emerald", "count": 1}]})");
    // Waiting for a quest works like a level here: the recipe opens no sooner than plantedLate
    // does.
    PlantRow("crafts", R"({"kind": "en_planted", "building": "bl_summer_kitchen", "result": 1, "steps": 1,
                           "requirements": "quest plantedLate", "ingridients": ["ra_emerald 1"]})");
    // Without a kind any fertiliser will do, and the first comes at level 4.
    PlantRow("quests", R"({"name": "plantedFertile", "level": 2,
        "targets": [{"name": "q_openGiftBox_t1", "action": "ac_use_fertilizer", "count": 1}]})");
    // What drops on building the emerald mine, or on harvesting watermelons, comes with them.
    PlantRow("rare_items", R"({"kind": "ra_planted_chip", "type": "Craft", "sellPrice": "2C"})");
    PlantRow("rare_items", R"({"kind": "ra_planted_rind", "type": "Craft", "sellPrice": "2C"})");
    // A drop comes as late as the deed that causes it. The chip falls when the emerald mine is
    // built, so it comes at 15; the rind falls at the watermelon harvest, so it comes at 22, the
    // same level that the watermelon has in the recipe test above.
    PlantRow(
        "drops",
        R"({"action": "ac_build", "kinds": ["bl_emerald_mine"], "dropBase": ["ra_planted_chip 1 1 100"]})");
    PlantRow(
        "drops",
        R"({"action": "ac_harvest_plant", "kinds": ["pl_watermelon"], "dropBase": ["ra_planted_rind 1 1 100"]})");
    // The shed can be bought from level 1 and needs both drops, so each brings a line of its own.
    PlantRow(
        "buildings",
        R"({"kind": "bl_planted_shed", "canBuy": true, "startPrice": "ra_planted_chip 1; ra_planted_rind 1"})");

    using testing::HasSubstr;
    const Faults faults = Check(Read());
    EXPECT_THAT(
        faults,
        testing::IsSupersetOf(std::vector<testing::Matcher<std::string>>{
            EndsWith("(bl_planted), member startPrice: opens at level 1, but ra_planted_gift cannot be had "
                     "outside timed events"),
            EndsWith("(plantedFertile), member targets[0]: opens at level 2, but the first thing that "
                     "'ac_use_fertilizer' counts comes at level 4"),
            EndsWith("(bl_planted_shed), member startPrice: opens at level 1, but ra_planted_chip comes at "
                     "level 15"),
            EndsWith("(bl_planted_shed), member startPrice: opens at level 1, but ra_planted_rind comes at "
                     "level 22")}));
    for (const std::string& fault : faults) {
        EXPECT_THAT(fault, testing::Not(HasSubstr("(plantedOpened)"))) << fault;
        EXPECT_THAT(fault, testing::Not(HasSubstr("(en_planted), member requirements"))) << fault;
    }
}

TEST_F(ContentTest, FindsACraftThatSellsForMoreThanItsPurchases) {
    // Cheap wood: 3 of it make 2 planks, and 2 planks and 2 wood make a stool.
    PlantRow("shop_treasures",
             R"({"kind": "ra_planted", "type": "ShopTreasure", "canBuy": true, "price": "10C",
                                   "origin": "ra_wood", "meta": "ra_wood 10"})");

    const Faults faults = Check(Read());
    using testing::HasSubstr;
    EXPECT_THAT(faults, testing::IsSupersetOf(
                            {HasSubstr("(ra_plank), member result: 2 ra_plank sell for 22C, but what "
                                       "they take can be bought for 3C"),
                             HasSubstr("(ra_stool), member result: 1 ra_stool sell for 34C, but what "
                                       "they take can be bought for 5C")}));
    // Rope takes bark and leaves, which no shop sells.
    for (const std::string& fault : faults) EXPECT_THAT(fault, testing::Not(HasSubstr("(ra_rope)")));
}

TEST_F(ContentTest, FindsTradesThatComeRoundAtAProfit) {
    // Each of these gives back more than it took: a jacket sold back dearer, a coin shop's bundle of wood,
    // the tiger paying more for acorns than it asks, a fair's purse of coins for a few leaves' worth of spool
    // tokens, and a tea that brings more kcal than the trader's leaves cost.
    PlantRow("clothes", R"({"kind": "ct_planted", "type": "Vest", "canBuy": true, "price": "Rag 10",
                            "sellPrice": "Rag 12"})");
    // Ten wood for 20C is 2C apiece, and 1.50 for 1 means that each sells for 3C. The fault names
    // ra_wood and not ra_planted, as a bundle counts as what it holds.
    PlantRow("shop_treasures",
             R"({"kind": "ra_planted", "type": "ShopTreasure", "canBuy": true, "price": "20C",
                                   "origin": "ra_wood", "meta": "ra_wood 10"})");
    PlantRow("tiger_exchange_list", R"({"kind": "ra_acorn", "prob": 1, "pack_prices_list": ["5 40"]})");
    // Ten tokens buy 100 coins, 10 for each token. The round has three steps: coins to leaves,
    // leaves to tokens, tokens to coins. It shows only when the whole way is followed, not when a
    // price is compared with its own sale.
    PlantRow("festival_shop_items", R"({"kind": "fs_planted", "shop": "bl_crafting_festival",
                                        "price": "CraftingCoins 10", "purchase": "Coins 100"})");
    PlantRow("rare_items", R"({"kind": "ra_planted_tea", "type": "Cook", "kcals": 5, "sellPrice": "1C"})");
    // Five leaves make one tea of 5 kcal. At 5.00 for 1, the five leaves together cost 1 kcal at
    // the trader.
    PlantRow("crafts", R"({"kind": "ra_planted_tea", "building": "bl_coffeehouse", "result": 1,
                           "ingridients": ["ra_leaf 5"]})");
    // A news bundle of three lanterns, which sell back for 20 coins each.
    PlantRow("news_offers", R"({"id": 900, "banner": "ns_offer_garden_set", "items": ["dc_lantern 3"],
                                "fullPrice": "100C", "realPrice": "50C"})");

    const Faults faults = Check(Read());
    // Buying wood cheaply also makes crafts from it pay off, as in the test above, so other faults
    // may stand beside these.
    EXPECT_THAT(faults, testing::IsSupersetOf(
                            {"content/tables: Rag > ct_planted > Rag gives 1.20 for 1",
                             "content/tables: Coins > ra_wood > Coins gives 1.50 for 1",
                             "content/tables: TigerCoins > ra_acorn > TigerCoins gives 1.33 for 1",
                             "content/tables: Coins > ra_leaf > CraftingCoins > Coins gives 5.00 for 1",
                             "content/tables: kcal > ra_planted_tea > kcal gives 5.00 for 1"}));
    EXPECT_THAT(faults, testing::Contains("content/tables/news_offers.json, row 1, member realPrice: what it "
                                          "holds sells back for 60, no less than its price 50 Coins"));
}

TEST_F(ContentTest, FindsGoodsWithoutAUseNamesTooLongAndLevelsThatUnlockNothing) {
    // Both are sold in the shop; only one is good for anything else. Nothing gives the last two: the building
    // asks for one of them, and nothing at all for the other.
    PlantRow("rare_items",
             R"({"kind": "ra_planted", "type": "Craft", "canBuy": true, "price": "5C", "sellPrice": "2C"})");
    PlantRow(
        "rare_items",
        R"({"kind": "ra_planted_used", "type": "Craft", "canBuy": true, "price": "5C", "sellPrice": "2C"})");
    PlantRow("rare_items", R"({"kind": "ra_planted_wanted", "type": "Craft", "sellPrice": "2C"})");
    // Planted last, this is row 1, and the others follow as ra_planted_wanted 2, ra_planted_used 3
    // and ra_planted 4; the faults below count on that order.
    PlantRow("rare_items", R"({"kind": "ra_planted_lost", "type": "Craft", "sellPrice": "2C"})");
    PlantRow("buildings",
             R"({"kind": "bl_planted", "startPrice": "ra_planted_used 2; ra_planted_wanted 1"})");
    // The Russian name has 32 characters with its spaces, ten more than the 22 allowed. "Twig" has
    // 4, so only the RU name is reported.
    PlantTexts(R"({"ra_planted": "Twig"})", R"({"ra_planted": "Очень длинный прутик для корзины"})");
    Json levels = Json::Parse(m_Shipped.Read(Data::TableFile("promotions")));
    // The new level is made from the last one that ships, so it has all the members a level needs,
    // and its number follows on however many levels there are. The experience is doubled so that
    // it asks for more than the level before.
    Json next = levels.AsArray().back();
    const int top = next["level"].AsInt() + 1;
    next.Set("level", Json(top));
    next.Set("experience", Json(next["experience"].AsInt() * 2));
    levels.AsArray().push_back(next);
    m_Shipped.Put(Data::TableFile("promotions"), levels.Dump());

    const Faults faults = Check(Read());
    using testing::HasSubstr;
    EXPECT_THAT(faults,
                testing::IsSupersetOf(std::vector<testing::Matcher<std::string>>{
                    EndsWith("row 4 (ra_planted): nothing takes it but the storage's sale"),
                    EndsWith("row 2 (ra_planted_wanted): it is asked for, but it cannot be had outside timed "
                             "events"),
                    EndsWith("row 1 (ra_planted_lost): nothing gives it and nothing takes it"),
                    EndsWith("(ra_planted), member kind: the RU name 'Очень длинный прутик для корзины' "
                             "is longer than 22 characters"),
                    fmt::format("content/tables/promotions.json: level {} unlocks nothing", top)}));
    // The one word "nothing" rules out both messages, that nothing takes it and that nothing gives
    // it: it is sold in the shop and the building asks for it.
    for (const std::string& fault : faults)
        EXPECT_THAT(fault, testing::Not(HasSubstr("(ra_planted_used): nothing")));
}

TEST_F(ContentTest, FindsAFestivalGoodThatNoOrderCanAskFor) {
    // The twig has no order fields; the plank has them. The stew is ordered a level before its recipe opens.
    PlantRow("festivals", R"({"kind": "bl_planted_festival", "baseGoods": ["ra_plank"],
                              "complexGoods": ["ra_planted_twig", "ra_planted_stew"]})");
    PlantRow("rare_items", R"({"kind": "ra_planted_twig", "type": "Wood"})");
    // With a festivalMaxCount the stew can be ordered, and that from level 4, while its recipe
    // below opens at level 5. An order at level 4 would ask for something that cannot be made yet.
    // The twig, without the field, fails earlier: no order would pick it at all.
    PlantRow("rare_items", R"({"kind": "ra_planted_stew", "type": "Cook", "festivalMaxCount": 3,
                               "festivalRequiredUserLevel": 4})");
    PlantRow("crafts", R"({"kind": "ra_planted_stew", "building": "bl_soup_pot", "result": 1,
                           "requirements": "level 5", "ingridients": ["fr_carrot 2"]})");

    const Faults faults = Check(Read());
    EXPECT_THAT(
        faults,
        testing::Contains("content/tables/festivals.json, row 1 (bl_planted_festival), member "
                          "complexGoods: ra_planted_twig has no festivalMaxCount, so no order asks for it"));
    EXPECT_THAT(faults, testing::Contains("content/tables/rare_items.json, row 1 (ra_planted_stew), member "
                                          "festivalRequiredUserLevel: ordered from level 4, but it comes at "
                                          "level 5"));
    // The plank stands in the same festival with its fields in order, so neither rule may report
    // it.
    EXPECT_THAT(faults, testing::Not(testing::Contains(testing::HasSubstr("ra_plank has no"))));
    EXPECT_THAT(faults, testing::Not(testing::Contains(testing::HasSubstr("ra_plank), member festival"))));
}

TEST_F(ContentTest, FindsGoodsAndLevelsThatCannotMakeAnOrder) {
    // A line of the twig would ask for fewer than three and at least three.
    PlantRow("rare_items",
             R"({"kind": "ra_planted", "type": "Wood", "festivalMinCount": 3, "festivalMaxCount": 3})");
    // Level 1 asks for five lines, weighs the event group that no festival fills, and weighs nothing for the
    // fair; level 2 has no difficulty to draw.
    Json levels = Json::Parse(m_Shipped.Read(Data::TableFile("promotions")));
    // A reference, so that the changes land in levels, which is written back below. Index 0 is
    // level 1 and index 1 is level 2.
    Json& first = levels.AsArray()[0];
    first.Set("maxOrderSize", Json(5));
    // The weight of "basic" is fine. "event" has a weight too but holds no goods, so an order that
    // drew it would have nothing to ask for.
    first.Set("cookingFestivalGroupProbabilities", Json::Array{Json("basic 50"), Json("event 10")});
    // The only weight is 0, which leaves no group to draw from.
    first.Set("craftingFestivalGroupProbabilities", Json::Array{Json("basic 0")});
    // The difficulty is drawn in the same way, from the minimum to below the maximum, so two equal
    // values leave nothing to draw.
    levels.AsArray()[1].Set("maxDifficulty", levels.AsArray()[1]["minDifficulty"]);
    m_Shipped.Put(Data::TableFile("promotions"), levels.Dump());

    const Faults faults = Check(Read());
    const std::string row = "content/tables/rare_items.json, row 1 (ra_planted), member ";
    const std::string level = "content/tables/promotions.json, level ";
    EXPECT_THAT(
        faults,
        testing::IsSupersetOf(
            {row + "festivalDifficulty: must be at least 1",
             row + "festivalRequiredUserLevel: must be at least 1",
             row + "festivalCurrencyCoinsReward: must be at least 1",
             row + "festivalMaxCount: a line asks for fewer than it, so it must be above festivalMinCount 3",
             level + "1, member maxOrderSize: 5 lines, where an order holds 1 to 4",
             level + "1, member cookingFestivalGroupProbabilities: the group 'event' of bl_cooking_festival "
                     "holds no good at this level",
             level + "1, member craftingFestivalGroupProbabilities: no group has a weight",
             level +
                 "2, member maxDifficulty: an order's difficulty is drawn from minDifficulty, at least 1, "
                 "to below maxDifficulty"}));
    // A festivalMinCount of 3 is valid by itself, only too close to the maximum, and the group
    // "basic" does hold goods at level 1; neither may be blamed.
    for (const std::string& fault : faults) {
        EXPECT_THAT(fault, testing::Not(testing::HasSubstr("festivalMinCount: must")));
        EXPECT_THAT(fault, testing::Not(testing::HasSubstr("group 'basic'")));
    }
}

}  // namespace
}  // namespace quoffles
