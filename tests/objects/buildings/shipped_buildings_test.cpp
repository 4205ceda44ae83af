/*
 * Checks shipped art, part tables and level data against the code that lays buildings out. The
 * first fixture sets up a player, a camera and a board, and its tests switch buildings from state
 * to state and read back the sprites and parts they show. The last test makes no building: it
 * compares the footprint of the stone bridge in the default level with the water of the shipped
 * land. A failure can therefore come from the data as well as from the code.
 */
#include <gmock/gmock.h>

#include "board/grid/isometric.h"
#include "board/grid/z_keeper.h"
#include "board/ground/valley_land.h"
#include "core/level/shipped_level.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/hit_shapes.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "objects/buildings/building_parts.h"
#include "tests/objects/buildings/building_fixture.h"
#include "tests/support/engine_test.h"
#include "tests/support/screen_shot.h"

namespace quoffles {
namespace {

/// The shipped buildings with their baked art and their rows, as the valley shows them round the house.
class ShippedBuildingsTest : public PlayerTest {
protected:
    // Members are initialised before this body runs, in the order of their declaration, so the
    // board unlocked in the last statement already exists.
    ShippedBuildingsTest() {
        Provide<ImportLevelData>();
        Service<Screen>().Resize({540, 960});
        Camera& camera = Root().AddChild("Camera").Add<Camera>();
        camera.SetClearColor(Color::Hex(0x9bd257));
        camera.SetSize(3.4f);
        camera.GetNode().SetPosition(Vec3(Vec2(Isometric::PosToScreen(Cell(20, 14))) + Vec2(0, 0.9f), -50));
        m_Level.board.Grid().SetAreaUnlocked(1, true);
    }

    Building& Make(std::string_view kind, Cell pos, std::string_view state) {
        // Doubled braces come out of the format as single ones, so "ruins" gives
        // {"state":"ruins"}, the form in which a record keeps its parameters.
        return MakeBuilding(m_Level, kind, pos, fmt::format(R"({{"state":"{}"}})", state));
    }

    static std::set<std::string> SpritesOf(const Building& building) {
        // A set drops repeats, so several scaffold pieces of one kind give one name. It can tell
        // that a sprite is there, but not how often.
        std::set<std::string> names;
        for (const SpriteDrawable* sprite : building.GetNode().FindAllInChildren<SpriteDrawable>())
            names.insert(sprite->GetSprite()->name);
        return names;
    }

    // Frames run after the change of size and before its picture, so that the scene can follow.
    // The last line goes back to the size the fixture starts with, which the first picture of the
    // next call relies on.
    void Shoot(std::string_view name) {
        RunFrames(2);
        Service<ZKeeper>().KeepZ();
        SaveScreenShot(fmt::format("{}-540", name));
        Service<Screen>().Resize({1280, 720});
        RunFrames(2);
        SaveScreenShot(fmt::format("{}-1280", name));
        Service<Screen>().Resize({540, 960});
    }

    BoardPictures& m_Pictures = Root().AddChild("Pictures").Add<BoardPictures>();
    Player& m_Player = AddPlayer();
    BoardFixture m_Level{Root()};
};

TEST_F(ShippedBuildingsTest, EachStateOfTheirLivesShowsItsArtPartsAndScaffolds) {
    Building& house = Make("bl_house", {14, 18}, "ruins");
    Building& mailbox = Make("bl_mailbox", {18, 21}, "ruins");
    Building& mill = Make("bl_mill", {28, 14}, "ruins");
    RunFrames(3);
    EXPECT_THAT(SpritesOf(house),
                testing::IsSupersetOf({"bl_house_ruins", "bl_house_fence1", "bl_house_chest"}));
    EXPECT_THAT(SpritesOf(mailbox), testing::Contains("bl_mailbox_ruins"));
    Shoot("ruins");

    // These two go from ruins straight to construction, past the scaffolded state, and must get
    // their scaffolds all the same. The mailbox stays behind and later jumps from ruins to
    // finished.
    house.ChangeState(Building::State::BUILDING);
    mill.ChangeState(Building::State::BUILDING);
    RunFrames(2);
    // Round the house's body and the mill's tower, inside their yards.
    EXPECT_THAT(SpritesOf(house),
                testing::IsSupersetOf({"bl_house_ruins", "scaffolding_right4", "scaffolding_left3"}));
    EXPECT_THAT(SpritesOf(mill),
                testing::IsSupersetOf({"bl_mill_ruins", "scaffolding_left3", "scaffolding_right3"}));
    // Both corners are included, so this is 4 by 4 cells. A side of 4 takes a single piece of 3,
    // which is why the mill is searched for pieces of that length alone.
    EXPECT_EQ(mill.ScaffoldedCells(), CellRect({1, 1}, {4, 4}));
    Shoot("building");

    house.ChangeState(Building::State::FINISHED);
    mailbox.ChangeState(Building::State::FINISHED);
    mill.ChangeState(Building::State::FINISHED);
    RunSeconds(0.5);
    EXPECT_THAT(
        SpritesOf(house),
        testing::IsSupersetOf({"bl_house_body", "bl_house_fence1", "bl_house_fence2", "bl_house_flowers",
                               "bl_house_chest", "bl_house_ground", "bl_house_shadow"}));
    EXPECT_THAT(SpritesOf(house), testing::Not(testing::Contains("scaffolding_right4")));
    EXPECT_THAT(SpritesOf(mill), testing::Contains("bl_mill_body"));
    // Supersets and single names are asked for instead of equal sets, so further sprites under a
    // building do not break the test.
    EXPECT_THAT(SpritesOf(mailbox), testing::Contains("bl_mailbox_body_0"));
    // Taps find the house by its roof.
    EXPECT_TRUE(house.CollisionLayer()->Require<HitShape>().Touches(Vec2(house.GetNode().WorldPosition()) +
                                                                    Vec2(0.8f, 1.9f)));
    Shoot("finished");
}

TEST_F(ShippedBuildingsTest, EveryNamedPartOfTheGatesBridgesAndObstaclesTakesItsCellsInEachState) {
    struct Case {
        std::string_view kind;
        std::vector<Building::State> states;
    };
    using enum Building::State;
    // The obstacles go once cleared, so they are never seen finished.
    const std::vector<Case> cases{
        {"bl_bridge", {RUINS, BUILDING, FINISHED}},
        {"bl_stone_bridge", {RUINS, BUILDING, FINISHED}},
        {"bl_rope_bridge", {RUINS, BUILDING, FINISHED}},
        {"bl_drawbridge", {RUINS, BUILDING, FINISHED}},
        {"bl_rich_gates", {RUINS, BUILDING, FINISHED}},
        {"bl_safe_gates", {RUINS, BUILDING, FINISHED}},
        {"bl_raccoon_gate", {RUINS, BUILDING}},
        {"bl_blackthorn_thicket", {RUINS, BUILDING}},
        {"bl_huge_log", {RUINS, BUILDING}},
        {"bl_avalanche", {RUINS, BUILDING}},
        {"bl_glacier", {RUINS, BUILDING}},
        {"bl_old_fence", {RUINS, BUILDING, FINISHED}},
    };
    for (const Case& c : cases) {
        Building& building = Make(c.kind, {20, 20}, "ruins");
        for (const Building::State state : c.states) {
            SCOPED_TRACE(fmt::format("{} {}", c.kind, static_cast<int>(state)));
            // The first state needs the force flag: the building is made in ruins, and a change to
            // the state it already has would do nothing.
            building.ChangeState(state, true);
            // The row of parts depends on the state, so it is read again after each change and
            // compared with the parts laid out for that same state.
            const auto row = building.GetBuildingPartDescriptors();
            ASSERT_TRUE(building.SubObjects());
            // A part without a picture would leave its cells free, to be walked through.
            EXPECT_EQ(building.SubObjects()->size(), row.size());
            for (const BoardObject::SubObject& part : *building.SubObjects()) {
                // A part may be only a picture without an object of its own, hence the test before
                // its object is asked.
                if (part.obj) EXPECT_TRUE(part.obj->IsActive());
            }
        }
        if (c.kind == "bl_rich_gates") {
            // Mended, the wall's parts show it whole; until then, in ruins.
            EXPECT_THAT(SpritesOf(building),
                        testing::IsSupersetOf(
                            {"bl_rich_gates_body", "bl_rich_gates_part_left", "bl_rich_gates_part_right"}));
            // The loop has left the gates finished, so this change leads back and needs no force.
            building.ChangeState(BUILDING);
            RunFrames(1);
            EXPECT_THAT(SpritesOf(building),
                        testing::IsSupersetOf({"bl_rich_gates_ruins", "bl_rich_gates_part_left_ruins",
                                               "bl_rich_gates_part_right_ruins"}));
            // Names are compared whole, so bl_rich_gates_part_left_ruins does not count as
            // bl_rich_gates_part_left. A part still showing its mended picture would be caught
            // here.
            EXPECT_THAT(SpritesOf(building), testing::Not(testing::Contains("bl_rich_gates_part_left")));
        }
        // The next kind is made on the same cell (20, 20), so this one is destroyed at once and a
        // frame is run before its place is taken. The reference is dead from here on.
        building.GetNode().DestroyNow();
        RunFrames(1);
    }
}

// Needs the engine alone, since both the level and the land are read from the shipped data without
// a player or a board.
class ShippedLandTest : public EngineTest {};

TEST_F(ShippedLandTest, TheStoneBridgeSpansTheRiverSquare) {
    const ShippedLevel& valley = Service<ShippedLevel>();
    const auto& objects = valley.DefaultLevel().Data().objects;
    const auto bridge = std::ranges::find(objects, std::string("stone_bridge"), &LevelObject::id);
    ASSERT_NE(bridge, objects.end());
    const auto ruins = BuildingPartsDictionary::Find("bl_stone_bridge_ruins");
    ASSERT_FALSE(ruins.empty());
    const BuildingPartDescriptor& body = ruins.front();
    // The first descriptor is taken as the body, and its offset is taken off the object's
    // position, as when parts are laid out. The minimum and the maximum cell both belong to the
    // footprint, so the loops below include them.
    const CellRect footprint = CellRect::Footprint(bridge->pos - body.offset, body.size);

    // Along its whole depth the same columns are water, with dry banks under both of its ends.
    const ValleyLand land = ValleyLand::Shipped(ShippedLevel::kValley);
    std::vector<int> first;
    for (int y = footprint.min.y; y <= footprint.max.y; ++y) {
        std::vector<int> wet;
        for (int x = footprint.min.x; x <= footprint.max.x; ++x) {
            // Adding a half asks for the middle of the cell, not for its corner. Columns are
            // gathered in rising order, so the front is the leftmost water and the back the
            // rightmost.
            if (land.IsWater(Vec2(x, y) + 0.5f)) wet.push_back(x);
        }
        // Stopping here is necessary: front and back of an empty vector are undefined.
        ASSERT_FALSE(wet.empty()) << "no water under row " << y;
        // Two dry columns are the least at either end. With the left edge at 10, for example,
        // water may begin at 12, which leaves 10 and 11 as the bank.
        EXPECT_GE(wet.front() - footprint.min.x, 2) << y;
        EXPECT_GE(footprint.max.x - wet.back(), 2) << y;
        // The first row sets the pattern for the others, so even a shift by one column fails.
        if (first.empty()) first = wet;
        EXPECT_EQ(wet, first) << "the river slants under row " << y;
    }
}

}  // namespace
}  // namespace quoffles
