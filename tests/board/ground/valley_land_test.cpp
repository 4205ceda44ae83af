/*
 * Holds the shipped map against the shipped land description, then tries the land's shapes and
 * rules on small examples. Areas come from the level's grid and water, paths and dressings from
 * ValleyLand, so the first test asks both about the same cells. The land is asked at points, not
 * cells, which is why 0.5 is added to reach the middle of a cell. The other tests build shapes
 * directly or read them from JSON, and the last one expects damaged text to be refused with a
 * message that helps to find the fault.
 */
#include "board/ground/valley_land.h"

#include <gmock/gmock.h>

#include "board/grid/game_grid.h"
#include "core/level/shipped_level.h"
#include "engine/base/bytes.h"
#include "engine/runtime/service.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::HasSubstr;

class ValleyLandTest : public EngineTest {};

TEST_F(ValleyLandTest, TheShippedValleyHasItsGridItsAreasAndWaterWhereTheFishAre) {
    const ShippedLevel& valley = Service<ShippedLevel>();
    const GameGrid grid(valley.Areas().areas);
    EXPECT_EQ(valley.Areas().areas.size(), 15u);
    EXPECT_EQ(grid.Size(), Vec2i(330, 350));
    // These two cells are opposite corners of the grid: from -52 to 277 is 330 columns and from
    // -65 to 284 is 350 rows, the size checked above.
    EXPECT_TRUE(grid.IsInGrid({-52, -65}));
    EXPECT_TRUE(grid.IsInGrid({277, 284}));

    const ValleyLand land = ValleyLand::Shipped(ShippedLevel::kValley);
    // A block of 17 by 8 cells, each of which must be water and belong to area 1. The message
    // names the cell, since a single dry one fails the test.
    for (int y = 95; y <= 102; ++y) {
        for (int x = 80; x <= 96; ++x) {
            EXPECT_TRUE(land.IsWater(Vec2(x, y) + 0.5f)) << x << " " << y;
            EXPECT_EQ(grid.GetAreaID({x, y}), 1) << x << " " << y;
        }
    }
    const struct {
        Cell spot;
        int area;
    } fishing[] = {{{234, 121}, 9}, {{133, 220}, 8}};
    for (const auto& [spot, area] : fishing) {
        EXPECT_TRUE(land.IsWater(Vec2(spot) + 0.5f)) << spot.x << " " << spot.y;
        EXPECT_EQ(grid.GetAreaID(spot), area) << spot.x << " " << spot.y;
    }

    // A spot that must stay clear of both water and paths when the land is redrawn.
    const Vec2 keptFree = Vec2(100, 110) + 0.5f;
    EXPECT_FALSE(land.IsWater(keptFree));
    EXPECT_FALSE(land.IsPath(keptFree));
    // Some stand in areas that open later, as the buildings that wait there.
    for (const LevelObject& record : valley.DefaultLevel().Data().objects) {
        // Only the record's own cell is asked, not the rest of the ground a large object covers.
        EXPECT_NE(grid.GetAreaID(record.pos), 0) << record.id;
        EXPECT_FALSE(land.IsWater(Vec2(record.pos) + 0.5f)) << record.id;
    }
}

TEST_F(ValleyLandTest, PatchesAndBandsHoldWhatTheySay) {
    // The radius is given per axis. At 3.9 of 4 along x the point is inside, and at 2.1 of 2 along
    // y it is outside.
    const LandPatch round{.center = {10, 10}, .radius = {4, 2}};
    EXPECT_TRUE(round.Contains({13.9f, 10}));
    EXPECT_FALSE(round.Contains({10, 12.1f}));
    // A patch with no width holds nothing, not even the point at the origin, so a zero radius must
    // not end in a division that lets points through.
    EXPECT_FALSE((LandPatch{.radius = {0, 3}}.Contains({0, 0})));
    // The wobble bends the outline, so Edge and Contains have to agree on the same bent shape.
    // With the centre at the origin, scaling a point moves it straight in or out, and one percent
    // either way must change the answer.
    const LandPatch wavy{.center = {0, 0}, .radius = {5, 5}, .wobble = 0.2f, .seed = 3};
    for (const Vec2& point : wavy.Edge()) {
        EXPECT_TRUE(wavy.Contains(point * 0.99f));
        EXPECT_FALSE(wavy.Contains(point * 1.01f));
    }

    // The width is the whole width, so a band of 2 reaches 1 to each side of its line: 0.9 is
    // inside and 1.1 outside. The same reach holds beyond the first point, where -1.1 is already
    // too far.
    const LandBand band{.points = {{0, 0}, {10, 0}, {10, 10}}, .width = 2};
    EXPECT_TRUE(band.Contains({5, 0.9f}));
    EXPECT_TRUE(band.Contains({10.9f, 5}));
    EXPECT_FALSE(band.Contains({5, 1.1f}));
    EXPECT_FALSE(band.Contains({-1.1f, 0}));
}

TEST_F(ValleyLandTest, TheFirstDressingOfAnAreaHoldsAndAShoreOneOnlyBesideWater) {
    const ValleyLand land = ValleyLand::Read("valley.land.json", R"({
        "lakes": [{"center": [10, 10], "radius": [3, 3]}],
        "dressings": [{"areas": [2], "shore": true, "sprites": ["ground_reeds"]},
                      {"areas": [2, 3], "every": 4, "sprites": ["ground_rock", "ground_gravel"]}]})");
    // Stops the test here if the count is wrong, as the two references below would otherwise reach
    // past the list.
    ASSERT_EQ(land.dressings.size(), 2u);
    const LandDressing& reeds = land.dressings[0];
    const LandDressing& stones = land.dressings[1];
    EXPECT_EQ(stones.every, 4);
    // The reeds leave out "every" in the text above, so this is the default.
    EXPECT_EQ(reeds.every, 6);

    // The lake ends 3 from its centre. The first point lies 3.5 away and counts as shore, the
    // second 10 away is too far, and the centre is water and therefore no shore.
    const Vec2 shore{10, 13.5f}, inland{10, 20}, water{10, 10};
    EXPECT_TRUE(land.IsShore(shore));
    EXPECT_FALSE(land.IsShore(inland));
    EXPECT_FALSE(land.IsShore(water));
    // The answer points into land.dressings, so addresses are compared. Both dressings name area 2
    // and the earlier one wins at the shore; inland its shore rule fails and the search goes on to
    // the stones. Area 3 is named by the stones alone, and areas 1 and 0 by neither.
    EXPECT_EQ(land.DressingAt(shore, 2), &reeds);
    EXPECT_EQ(land.DressingAt(inland, 2), &stones);
    EXPECT_EQ(land.DressingAt(shore, 3), &stones);
    EXPECT_EQ(land.DressingAt(shore, 1), nullptr);
    EXPECT_EQ(land.DressingAt(shore, 0), nullptr);
}

TEST_F(ValleyLandTest, ADamagedLandIsRefusedWithItsFileAndFault) {
    // Each text has one fault, paired with words the message must contain. Entries are counted
    // from 1 in messages, so the second cliff is "cliff 2".
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {R"({"paths": [{"width": 2, "points": [[1, 1]]}]})", "path 1 needs two points"},
        {R"({"cliffs": [{"points": [[1, 1], [2, 2]]}, {"points": []}]})", "cliff 2 needs two points"},
        {R"({"lakes": [{"center": [1, 1]}]})", "radius"},
        {R"({"hills": []})", "hills"},
        {R"({"dressings": [{"areas": [2], "sprites": []}]})", "dressing 1 needs areas and sprites"},
        {R"({"dressings": [{"areas": [], "sprites": ["ground_rock"]}]})",
         "dressing 1 needs areas and sprites"},
        {R"({"dressings": [{"areas": [2], "sprites": ["ground_rock"], "every": 0}]})",
         "dressing 1 needs an every"},
        {R"({"dressings": [{"sprites": ["ground_rock"]}]})", "areas"},
        {R"({"lakes": )", "valley.land.json"},
    };
    for (const auto& [text, fault] : cases) {
        try {
            // Reaching the line after this call means that the text was accepted, which is the
            // failure. Only FormatError is caught, so another kind of exception also fails the
            // test.
            ValleyLand::Read("valley.land.json", text);
            ADD_FAILURE() << text;
        } catch (const FormatError& error) {
            // The file is named whatever the fault. For the text that breaks off, nothing more is
            // asked, so the parser's own wording stays free.
            EXPECT_THAT(error.what(), HasSubstr("valley.land.json")) << text;
            EXPECT_THAT(error.what(), HasSubstr(fault)) << text;
        }
    }
}

}  // namespace
}  // namespace quoffles
