/*
 * Drives fishing buildings and their spots directly, with no manager between. Each test places a
 * building from JSON params, calls a spot's methods, moves time with Pass, RunFrames or
 * RunSeconds, and then reads the live state or the text saved under "spots_v2". A fish spot goes
 * from IDLE to BITING to CATCHING and back to IDLE, or to COOLDOWN once its casts are used up. A
 * crab spot goes from IDLE through AWAITING to BITING and back.
 */
#include "features/fishing/fishing_building.h"

#include <gmock/gmock.h>

#include "tests/features/fishing/fishing_fixture.h"

namespace quoffles::Fishing {
namespace {

using testing::ElementsAre;

TEST_F(FishingBuildingTest, EachBuildingMakesItsSpotsAtItsCellsAndSavesTheirParamsInOrder) {
    FishingBuilding& tackle = Tackle();
    ASSERT_EQ(tackle.Spots().size(), 3u);
    std::vector<Cell> cells;
    for (const auto& spot : tackle.Spots()) cells.push_back(spot->Position());
    // Spot cells are offsets from the building's own cell: the tackle stands at (100, 110), so its
    // first spot at (93, 100) lies at (-7, -10). The third crab spot below lies at (-11, -7) from
    // (144, 222).
    EXPECT_THAT(cells, ElementsAre(Cell(93, 100), Cell(89, 102), Cell(83, 99)));
    EXPECT_EQ(Fish(tackle, 0).BuildingKind(), "bl_fishing_tackle");
    EXPECT_FALSE(Fish(tackle, 0).Persistent()) << "saved by the building, never on its own";
    EXPECT_EQ(tackle.GetLevelObjectParams()["spots_v2"].AsArray().size(), 3u);
    EXPECT_EQ(FishingBuilding::SpotCells("bl_farthest_cordon").size(), 4u);
    EXPECT_EQ(FishingBuilding::AdditionalAreaCells("bl_fishing_tackle").size(), 130u);

    FishingBuilding& crabs = CrabTraps();
    ASSERT_EQ(crabs.Spots().size(), 3u);
    EXPECT_EQ(Crab(crabs, 2).Position(), Cell(133, 215));
    // Asking for the trap of a spot that has none throws, so callers must know that one is set
    // before they call Trap().
    EXPECT_THROW(static_cast<void>(Crab(crabs, 0).Trap()), std::logic_error);
}

TEST_F(FishingBuildingTest, TheWaterOpensOnlyOnceTheBuildingIsFinished) {
    FishingBuilding& tackle = Tackle(R"({"state":"ruins"})");
    const GameGrid& grid = m_Water.board.Grid();
    // Area 0 means the cell belongs to no area. The fixture's water is area 1, which these cells
    // join only on finishing.
    EXPECT_EQ(grid.GetAreaID({93, 100}), 0);
    EXPECT_EQ(grid.GetAreaID({80, 95}), 0) << "an additional cell";
    EXPECT_GE(grid.GetPathLevel({80, 95}), 1.0f) << "nobody walks the tackle's water, whatever its state";
    tackle.ChangeState(Building::State::FINISHED);
    // The grid is read again only after frames have run, not straight after ChangeState.
    RunFrames();
    EXPECT_EQ(grid.GetAreaID({93, 100}), 1);
    EXPECT_EQ(grid.GetAreaID({95, 102}), 1);
}

TEST_F(FishingBuildingTest, AFishSpotRestsAfterItsLastCastAndComesBackWhenTheRestIsOver) {
    FishingBuilding& tackle = Tackle();
    FishSpot& spot = Fish(tackle, 0);
    std::vector<State> states;
    std::vector<int> usages;
    for (int cast = 0; cast < 3; ++cast) {
        spot.StartFishing(FishOrder(), 5);
        EXPECT_EQ(spot.state(), State::BITING);
        // The cast ends straight from BITING, without reaching CATCHING, and still uses up one of
        // the three.
        spot.EndFishing();
        states.push_back(spot.state());
        // Read from the saved params rather than from the spot, which shows that EndFishing also
        // writes the count back to the building. The third cast brings it to 3, which starts the
        // rest and resets it to 0.
        usages.push_back(Json::Parse(SpotParams(tackle, 0))["usages"].AsInt());
    }
    EXPECT_THAT(states, ElementsAre(State::IDLE, State::IDLE, State::COOLDOWN));
    EXPECT_THAT(usages, ElementsAre(1, 2, 0));
    EXPECT_EQ(spot.AssignedSpeeduper(), (NKind{"ra_leaf", 3}));
    EXPECT_EQ(Json::Parse(SpotParams(tackle, 0))["speeduper"].Dump(), R"({"kind":"ra_leaf","count":3})");
    // 599 of the 600 seconds leave the spot resting; the one after that ends the rest exactly on
    // its limit.
    Pass(599);
    EXPECT_EQ(spot.state(), State::COOLDOWN);
    Pass(1);
    EXPECT_EQ(spot.state(), State::IDLE);
    EXPECT_FALSE(spot.AssignedSpeeduper());
}

TEST_F(FishingBuildingTest, ACastThatBitesTurnsToCatchingAfterTheBitingTime) {
    FishSpot& spot = Fish(Tackle(), 1);
    spot.StartFishing(FishOrder(), 4);
    EXPECT_TRUE(spot.AnimationOf("float")) << "the float bobs while the fish bites";
    // The biting time is 4 s: at 3 s the fish still bites, at 4.5 s it can be caught.
    RunSeconds(3);
    EXPECT_EQ(spot.state(), State::BITING);
    RunSeconds(1.5);
    EXPECT_EQ(spot.state(), State::CATCHING);
    EXPECT_FALSE(spot.AnimationOf("float"));
    spot.EndFishing();
    EXPECT_EQ(spot.state(), State::IDLE);
    EXPECT_EQ(spot.Usages(), 1) << "the cast counts, caught or not";
}

TEST_F(FishingBuildingTest, SavedSpotsComeBackAsTheirStatesAllowAndMissingOnesIdle) {
    const int now = Now();
    // Each spot is saved as JSON text inside a JSON array, hence the escaping by ToJsonText. Two
    // entries serve three spots, and the second one's rest of 600 s began 601 s ago, so it is over
    // by one second.
    const std::string spots = ToJsonText(std::vector<std::string>{
        R"({"state":1,"usages":2,"cooldownStartTime":0,"speeduper":null})",
        fmt::format(
            R"({{"state":3,"usages":0,"cooldownStartTime":{},"speeduper":{{"kind":"ra_leaf","count":3}}}})",
            now - 601)});
    FishingBuilding& tackle = Tackle(fmt::format(R"({{"state":"finished","spots_v2":{}}})", spots));
    EXPECT_EQ(Fish(tackle, 0).state(), State::IDLE) << "a bite under way is lost";
    EXPECT_EQ(Fish(tackle, 0).Usages(), 2);
    EXPECT_EQ(Fish(tackle, 1).state(), State::COOLDOWN) << "an expired rest ends at the first look";
    EXPECT_EQ(Fish(tackle, 1).AssignedSpeeduper(), (NKind{"ra_leaf", 3}));
    EXPECT_EQ(Fish(tackle, 2).state(), State::IDLE) << "no params: a fresh spot";
    RunFrames();
    EXPECT_EQ(Fish(tackle, 1).state(), State::IDLE);

    // The table lowered the casts below what was saved.
    FishingBuilding& lowered = Tackle(R"({"state":"finished","spots_v2":["{\"state\":0,\"usages\":5}"]})");
    // Five saved casts exceed the three allowed, so the spot goes to rest while it is restored
    // instead of offering another cast.
    EXPECT_EQ(Fish(lowered, 0).state(), State::COOLDOWN);
    // The record names no start time, so the rest counts from the moment of restoring.
    EXPECT_EQ(Fish(lowered, 0).CooldownStartTime(), now);
}

TEST_F(FishingBuildingTest, AGoldSpeedupEndsTheRestAtOnceAndIsPaid) {
    // Three saved casts reach the limit, which puts the spot at rest without casting.
    FishingBuilding& tackle = Tackle(R"({"state":"finished","spots_v2":["{\"state\":0,\"usages\":3}"]})");
    FishSpot& spot = Fish(tackle, 0);
    ASSERT_EQ(spot.state(), State::COOLDOWN);
    m_Deeds.clear();
    // The run is noted while the rest lasts. The second choice below passes the same number after
    // that rest has ended: it is still answered with true, but the gold stays at 20 - 4 = 16.
    const int run = spot.CurrentRun();
    EXPECT_TRUE(spot.OnSpeedupChosen(Speedups::Speeduper::GoldSpeedup("feed_fish", 4), run));
    EXPECT_EQ(spot.state(), State::IDLE);
    EXPECT_EQ(m_Player.Gold().Value(), 16);
    EXPECT_THAT(m_Deeds, testing::Contains("ac_speedup_fish_spot bl_fishing_tackle"));
    EXPECT_TRUE(spot.OnSpeedupChosen(Speedups::Speeduper::GoldSpeedup("feed_fish", 4), run));
    EXPECT_EQ(m_Player.Gold().Value(), 16) << "a late choice buys nothing";
}

TEST_F(FishingBuildingTest, ACrabTrapWaitsThenHoldsItsCrabAlsoAcrossARestore) {
    FishingBuilding& crabs = CrabTraps();
    CrabSpot& spot = Crab(crabs, 0);
    spot.SetTrap(CrabOrder(), NKind{"ra_leaf", 2}, 100);
    EXPECT_EQ(spot.state(), CrabState::AWAITING);
    EXPECT_EQ(spot.Trap(), "ra_crab_trap");
    EXPECT_EQ(spot.AwatingTimeLeft(), 100);
    // Saved at the very start of the wait, with the order inside, so that the restore below has
    // both the full 100 s and the catch to work from.
    const std::string saved = SpotParams(crabs, 0);
    EXPECT_THAT(saved, testing::HasSubstr(R"("order":{)"));
    Pass(60);
    EXPECT_EQ(spot.state(), CrabState::AWAITING);
    Pass(40);
    // 60 + 40 uses up the 100 s by the clock, and the frames that follow let the spot notice it.
    RunSeconds(1.2);
    EXPECT_EQ(spot.state(), CrabState::BITING);
    EXPECT_EQ(spot.GetOrder()->Catch(), "fs_crab_bronze");
    EXPECT_FALSE(spot.AssignedSpeeduper());
    spot.EndFishing();
    EXPECT_EQ(spot.state(), CrabState::IDLE);
    EXPECT_FALSE(spot.GetOrder());

    // A wait that ran out while the game was away ends as soon as the spot looks.
    Pass(500);
    FishingBuilding& again =
        CrabTraps(fmt::format(R"({{"state":"finished","spots_v2":[{}]}})", ToJsonText(saved)));
    // No frame has run since the restore, so the wait is ended during restoring itself, unlike the
    // expired rest of a fish spot, which lasts until frames run.
    EXPECT_EQ(Crab(again, 0).state(), CrabState::BITING);
    EXPECT_EQ(Crab(again, 0).GetOrder()->Catch(), "fs_crab_bronze");
    EXPECT_EQ(Crab(again, 1).state(), CrabState::IDLE);
}

}  // namespace
}  // namespace quoffles::Fishing
