/*
 * Checks how a level is described in text: single object records in JSON, areas as cell lists, and
 * a character map that turns into such lists. ShippedLevel joins the map and the objects and is
 * stricter than the record reader, since its objects are what saves refer to by id. The last test
 * runs the same reading on the level that ships with the game.
 */
#include "core/level/level_object.h"

#include <set>

#include <gmock/gmock.h>

#include "core/level/level_map.h"
#include "core/level/shipped_level.h"
#include "engine/data/json_members.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelObjectTest : public EngineTest {};

TEST_F(LevelObjectTest, NewIdsAreElevenDifferentLettersAndDigits) {
    const std::string first = LevelObject::GenerateUniqueID();
    EXPECT_NE(first, LevelObject::GenerateUniqueID());
    // The pattern below fixes the length at eleven, so eleven distinct characters mean that none
    // repeats.
    EXPECT_EQ(std::set<char>(first.begin(), first.end()).size(), 11u);
    EXPECT_THAT(first, testing::MatchesRegex("[A-Za-z0-9]{11}"));
    EXPECT_EQ(LevelObject::Create("bl_house", {5, 7}, "", true).id.size(), 11u);
    // A given id is kept; a new one is made only when none is passed.
    EXPECT_EQ(LevelObject::Create("bl_house", {5, 7}, {}, false, "house").id, "house");
}

TEST_F(LevelObjectTest, ACopyIsNeverFlipped) {
    const LevelObject flipped = LevelObject::Create("bl_house", {5, 7}, R"({"state":1})", true, "house");
    // The copy keeps the id "house" as well as the state; only the flip is dropped.
    EXPECT_EQ(LevelObject::Copy(flipped),
              LevelObject::Create("bl_house", {5, 7}, R"({"state":1})", false, "house"));
}

TEST_F(LevelObjectTest, TheStateIsWrittenAsATextInsideTheRecord) {
    const LevelObject bush = LevelObject::Create("dc_bush_rose", {12, 40}, {}, false, "Ab3");
    EXPECT_EQ(ToJsonText(bush),
              R"({"id":"Ab3","kind":"dc_bush_rose","param":null,"flipped":false,"pos":[12,40]})");
    const LevelObject bed = LevelObject::Create("sb_bed", {1, 2}, R"({"state":1})", true, "x");
    const std::string text = ToJsonText(bed);
    // The state is a JSON text stored as a string, so its quotes are escaped. An object without a
    // state writes null.
    EXPECT_THAT(text, HasSubstr(R"("param":"{\"state\":1}")"));
    EXPECT_EQ(FromJsonText<LevelObject>(text), bed);

    const auto bare = FromJsonText<LevelObject>(R"({"id":"a","kind":"dc_x","pos":[1,2]})");
    EXPECT_EQ(bare.param, std::nullopt);
    EXPECT_FALSE(bare.flipped);
    // The reader lets a missing id pass as an empty one; IsUsableLevelObjectId is what turns it
    // down.
    EXPECT_EQ(FromJsonText<LevelObject>(R"({"kind":"dc_x","pos":[1,2]})").id, "");
    // The position is missing, then has one coordinate, then the kind is missing, then it is a
    // number. Neither field has a default.
    for (const char* broken : {R"({"id":"a","kind":"dc_x"})", R"({"id":"a","kind":"dc_x","pos":[1]})",
                               R"({"id":"a","pos":[1,2]})", R"({"id":"a","kind":7,"pos":[1,2]})"}) {
        EXPECT_THROW(FromJsonText<LevelObject>(broken), JsonError) << broken;
    }
}

TEST_F(LevelObjectTest, OnlyIdsThatStayInTheirFolderAreUsable) {
    // Both kinds of slash are refused. The last id needs its length of 3 spelled out, because a
    // plain literal would end at the zero byte and pass as "a".
    for (const std::string_view bad :
         {std::string_view(""), std::string_view("../save"), std::string_view("a/b"),
          std::string_view("a\\b"), std::string_view("a\0b", 3)}) {
        EXPECT_FALSE(IsUsableLevelObjectId(bad)) << bad;
    }
    // Dots are harmless without a separator, even two in a row.
    EXPECT_TRUE(IsUsableLevelObjectId("Ab3..x"));
}

TEST_F(LevelObjectTest, AreasAreListsOfCells) {
    const auto areas =
        FromJsonText<Areas>(R"({"expansions": [[1, 2], [3, 4]], "roads": [], "paths": [[5, 6]]})");
    EXPECT_THAT(areas.expansions, ElementsAre(Cell(1, 2), Cell(3, 4)));
    EXPECT_THAT(areas.paths, ElementsAre(Cell(5, 6)));
    EXPECT_THROW(FromJsonText<Areas>(R"({"expansions": [[1]]})"), JsonError);
}

TEST_F(LevelObjectTest, AMapIsReadCharacterByCharacter) {
    const LevelAreasData data = ReadLevelMap(
        "# ground\n"
        "origin -2 5\n"
        "cells A 1 expansion\n"
        "cells = 3 road\n"
        "map\n"
        ".A=\n"
        "A .\n");
    ASSERT_EQ(data.areas.size(), 3u);
    // The first character of the map is the cell at the origin, (-2, 5). The "A" in the first row
    // is one to the right, (-1, 5), and the one in the second row is at (-2, 6). Dots and spaces
    // only take up room.
    EXPECT_THAT(data.areas[0].expansions, ElementsAre(Cell(-1, 5), Cell(-2, 6)));
    // Areas are numbered from 1 in the text and from 0 in the list. Area 2 is never mentioned but
    // still gets an empty entry, so that area 3 keeps its place.
    EXPECT_THAT(data.areas[2].roads, ElementsAre(Cell(0, 5)));
    EXPECT_TRUE(data.areas[1].expansions.empty());

    struct Case {
        const char* text;
        const char* problem;
    };
    for (const Case& c :
         {Case{"cells A 1 expansion\n", "line 2: the map is missing"},
          Case{"map\nAB\n", "line 2, column 1: \"A\" has no meaning"},
          Case{"cells A 32 expansion\nmap\n", "line 1: there is no area 32"},
          Case{"cells A 1 lawn\n", "the ground \"lawn\""},
          Case{"cells A 1 path\ncells A 2 path\n", "line 2: \"A\" has a meaning already"},
          Case{"origin 1 x\n", "\"x\" is no whole number"}, Case{"size 3\n", "expected"},
          // A byte beyond ASCII is no character that "cells" can give a meaning.
          Case{"cells A 1 path\nmap\nA\xEC\n", "line 3, column 2: \"\xEC\" has no meaning"}}) {
        try {
            ReadLevelMap(c.text);
            // Reached only when nothing was thrown, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.text;
        } catch (const FormatError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.problem)) << c.text;
        }
    }
}

TEST_F(LevelObjectTest, TheShippedLevelRefusesWhatASaveCouldNotFollow) {
    const std::string map = "cells A 1 expansion\nmap\nAA\n";
    const ShippedLevel level("test", map,
                             R"({"objects": [{"id": "house", "kind": "bl_house", "pos": [1, 0]}]})");
    EXPECT_EQ(level.Areas().areas.size(), 1u);
    LevelData copy = level.DefaultLevel().Data();
    // Changes the copy only; the next read must still give the position from the JSON text.
    copy.objects[0].pos = {0, 0};
    EXPECT_EQ(level.DefaultLevel().Data().objects[0].pos, Cell(1, 0)) << "every read is a new copy";

    // In turn: no id, an id used twice, a flipped object, an id that leaves its folder, and a
    // member that no record has. The record reader alone would accept the first.
    for (
        const char* objects :
        {R"({"objects": [{"kind": "bl_house", "pos": [1, 0]}]})",
         R"({"objects": [{"id": "a", "kind": "bl_house", "pos": [1, 0]}, {"id": "a", "kind": "bl_x", "pos": [0, 0]}]})",
         R"({"objects": [{"id": "a", "kind": "bl_house", "pos": [1, 0], "flipped": true}]})",
         R"({"objects": [{"id": "../a", "kind": "bl_house", "pos": [1, 0]}]})",
         R"({"objects": [{"id": "a", "kind": "bl_house", "pos": [1, 0], "size": 2}]})"}) {
        EXPECT_THROW(ShippedLevel("test", map, objects), FormatError) << objects;
    }
}

TEST_F(LevelObjectTest, TheValleyShipsWithTheHouseAndTheMailbox) {
    const ShippedLevel& valley = Service<ShippedLevel>();
    std::vector<std::string> kinds;
    for (const LevelObject& record : valley.DefaultLevel().Data().objects)
        kinds.push_back(record.kind.ToString());
    // A superset, so that further objects can be added to the valley without touching this test.
    EXPECT_THAT(kinds, testing::IsSupersetOf({"bl_house", "bl_mailbox"}));
    // Stops the test here if there are no areas, since the next line reads the first.
    ASSERT_FALSE(valley.Areas().areas.empty());
    EXPECT_FALSE(valley.Areas().areas[0].expansions.empty());
}

}  // namespace
}  // namespace quoffles
