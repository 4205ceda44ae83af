/*
 * Takes buildings through ruins, scaffolds, construction and completion, and checks what has to
 * follow each change: clips, parts, scaffolds, occupied cells, payments, quest deeds and the saved
 * record. A test makes a building through the fixture, calls the change or the tap, runs frames
 * where parts have to be renewed, then reads the result. Coins and deeds are shared by all
 * buildings of a test, so a count includes what happened earlier in it. The registries and ports
 * through which features plug in have to be filled before the building or call that relies on
 * them.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "core/data/production/crafts.h"
#include "tests/objects/buildings/building_fixture.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using State = Building::State;

TEST(BuildingNamesTest, GroupsAreExactNamesAndAnythingElseIsTools) {
    EXPECT_EQ(Building::GroupFromString("house"), BuildingGroup::HOUSE);
    EXPECT_EQ(Building::GroupFromString("event_station"), BuildingGroup::EVENT_STATION);
    EXPECT_EQ(Building::GroupFromString("exchange"), BuildingGroup::EXCHANGE);
    // The match covers the whole name, case included, so "House" is not "house". A miss falls back
    // to TOOLS without an error, while StateName below throws for a number outside the enum.
    for (const std::string_view other : {"House", "", "kitchen", "mine "})
        EXPECT_EQ(Building::GroupFromString(other), BuildingGroup::TOOLS) << other;
    EXPECT_THROW((void)Building::StateName(static_cast<State>(7)), std::invalid_argument);
}

// The pieces add up to one cell less than the side: 9 gives 4 + 4, and 10 gives 2 + 3 + 4. Sides
// of 1 and 2 would need 0 and 1, less than the smallest piece, so they get none.
TEST(BuildingNamesTest, ScaffoldsCoverEachSideWithPiecesOfTwoThreeAndFour) {
    const std::vector<std::vector<int>> expected{{},     {},     {2},    {3},    {4},
                                                 {2, 3}, {2, 4}, {3, 4}, {4, 4}, {2, 3, 4}};
    for (int side = 1; side <= 10; ++side)
        EXPECT_EQ(Building::ScaffoldPieces(side), expected[side - 1]) << side;
}

TEST_F(BuildingTest, AStateOnlyCountsAsAChangeWhenItDiffersButIsAlwaysAnnounced) {
    Building& mill = Make("bl_mill", {10, 10});
    RunFrames();
    int announced = 0;
    // The event belongs to the class and not to one building, so the handler adds 1 only when the
    // building announced is this very mill.
    Building::evStateChanged().Connect(*this, [&](Building& b) { announced += &b == &mill; });

    // The mill is in ruins already, yet SetState announces it and leaves the dirty flags alone.
    // ChangeState is the call that skips an equal state and marks the building as modified when
    // the state differs.
    mill.SetState(State::RUINS);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(mill.Dirty(), DirtyFlags::NONE);

    mill.ChangeState(State::RUINS);
    EXPECT_EQ(announced, 1) << "the same state without force does nothing";

    mill.ChangeState(State::SCAFFOLDED);
    EXPECT_EQ(announced, 2);
    EXPECT_TRUE(HasFlag(mill.Dirty(), DirtyFlags::MODIFIED));
    EXPECT_EQ(mill.ActionType(), "ac_build");
    EXPECT_EQ(mill.ActionsTotal(), 2);
}

TEST_F(BuildingTest, OneThatComesSoonOffersNoWorkAndSaysSo) {
    Building& kiosk = Make("bl_kiosk", {10, 10});
    EXPECT_TRUE(kiosk.ComingSoon());
    EXPECT_EQ(kiosk.ActionType(), "");
    EXPECT_EQ(kiosk.ActionsTotal(), 0);
    EXPECT_EQ(kiosk.GetHintDesc(), Lang::GetString("coming_soon"));
    // An empty action type and a total of 0 do not prove that a tap is harmless, so one is made:
    // it must report no deed and leave the ruins as they are.
    kiosk.Action();
    EXPECT_TRUE(m_Deeds.empty());
    EXPECT_EQ(kiosk.GetState(), State::RUINS);
}

TEST_F(BuildingTest, TheMainClipFollowsTheStateAndTheLevel) {
    Building& mill = Make("bl_mill", {10, 10}, "finished");
    // The name carries the level plus one: level 1 asks for complete2, level 2 for complete3. Art
    // without the numbered clip falls back to plain complete, so the name asked for and the clip
    // shown are checked apart.
    EXPECT_EQ(mill.CompleteAnimationName(), "complete2") << "level 1 by default";
    EXPECT_EQ(MainClip(mill), "complete") << "the art has no complete2";
    mill.ChangeState(State::RUINS, true);
    EXPECT_EQ(MainClip(mill), "ruins");

    Building& bees = Make("bl_bee_garden", {20, 20}, "finished");
    EXPECT_EQ(MainClip(bees), "complete");
    for (const auto& [level, clip] : {std::pair{1, "complete2"}, std::pair{2, "complete3"}}) {
        bees.SetBuildingLevel(level);
        bees.UpdateAppearance();
        EXPECT_EQ(MainClip(bees), clip) << level;
    }
    // Its ruins show the complete look of its level.
    bees.ChangeState(State::BUILDING);
    EXPECT_EQ(MainClip(bees), "complete3");
}

TEST_F(BuildingTest, TheHouseLaysOutItsPartsAndOneChestThroughEveryChangeOfState) {
    Building& house = Make("bl_house", {20, 20});
    ASSERT_EQ(CustomParts(house).size(), 1u);
    // The chest is replaced as the state changes. A handle can still be asked whether its object
    // lives, whereas a reference to a destroyed chest could not be used at all.
    const Handle<CustomActiveObject> first = CustomParts(house)[0];
    EXPECT_EQ(first->Kind(), "bl_house_chest");
    // The part's offset is taken off the building's position, which puts the chest of a house at
    // (20, 20) 3 cells lower along x.
    EXPECT_EQ(first->Position(), Cell(17, 20));
    EXPECT_EQ(first->GetHintTitle(), Lang::GetString("bl_house_chest"));
    // The body, then the fences and the flowers as pictures; the chest is an object of its own.
    ASSERT_TRUE(house.SubObjects());
    EXPECT_EQ(house.SubObjects()->size(), 4u);
    EXPECT_EQ(house.ImageSize(), Vec2i(4, 9));

    for (const State state : {State::SCAFFOLDED, State::BUILDING, State::FINISHED}) {
        house.ChangeState(state);
        RunFrames();
        // Both counts come after frames have run, so parts due for removal are gone and a chest
        // left behind would show as a second one. The registered list is counted too, because an
        // entry could stay there after its object has gone.
        EXPECT_EQ(CustomParts(house).size(), 1u) << "a state change leaves no second chest";
        EXPECT_EQ(house.RegisteredSubObjects().size(), 1u);
    }
    EXPECT_FALSE(first) << "the first chest is gone";
}

TEST_F(BuildingTest, ScaffoldsStandWhileItIsBuiltAndGoOnceItIsFinished) {
    Building& house = Make("bl_house", {20, 20});
    EXPECT_TRUE(house.Scaffolds().empty()) << "ruins have none";

    house.ChangeState(State::SCAFFOLDED);
    // They stand round the house's body, 4 cells along x and 9 along y, not round its yard of 9 by 14:
    // rows of [3] and [4, 4] at the front and at the back.
    EXPECT_EQ(house.ScaffoldedCells(), CellRect({2, 4}, {5, 12}));
    // The rectangle includes both corners: 5 - 2 + 1 = 4 cells along x and 12 - 4 + 1 = 9 along y.
    // A side of 4 takes one piece and a side of 9 takes two, so front and back need 2 x 3 = 6.
    EXPECT_EQ(house.Scaffolds().size(), 6u);
    house.ChangeState(State::BUILDING);
    RunFrames();
    ASSERT_EQ(house.Scaffolds().size(), 6u) << "laid anew after the parts were synced";
    // The size alone would not reveal a loss, since a handle to a destroyed piece still counts as
    // an element.
    for (const Handle<Node>& piece : house.Scaffolds()) EXPECT_TRUE(piece) << "and alive";

    house.ChangeState(State::FINISHED);
    RunFrames();
    EXPECT_FALSE(house.Scaffolded());
    EXPECT_TRUE(house.Scaffolds().empty());
    EXPECT_TRUE(TakeLog(LogType::Error).empty());
}

TEST_F(BuildingTest, ABuildingMarksCellsOnlyWhileItStandsOnTheBoard) {
    const Cell inside{16, 12};
    // The last argument keeps the house off the board. Cell (16, 12) lies under its body, so it
    // may become occupied only once AddBoardObject has run; a state change before that must not
    // mark it.
    Building& placed = Make("bl_house", {20, 20}, "ruins", false);
    EXPECT_FALSE(m_Level.board.CellOccupiedByObject(inside)) << "being placed, it holds no cells";
    placed.ChangeState(State::BUILDING);
    EXPECT_FALSE(m_Level.board.CellOccupiedByObject(inside));

    m_Level.board.AddBoardObject(placed);
    EXPECT_EQ(m_Level.board.GetBoardObject(inside), &placed);
    placed.ChangeState(State::FINISHED);
    EXPECT_EQ(m_Level.board.GetBoardObject(inside), &placed) << "a sync on the board marks them again";
    // The body blocks walking, the yard between the parts does not.
    EXPECT_GE(m_Level.board.Grid().GetPathLevel(Cell(16, 12)), 1.0f);
    EXPECT_LT(m_Level.board.Grid().GetPathLevel(Cell(19, 19)), 1.0f);

    m_Level.board.RemoveBoardObject(placed);
    RunFrames();
    EXPECT_FALSE(m_Level.board.CellOccupiedByObject(inside));
    EXPECT_TRUE(CustomParts(placed).empty()) << "its parts go with it";
}

TEST_F(BuildingTest, RepairingRuinsPaysOnceAndReportsThePurchaseOnce) {
    Building& mill = Make("bl_mill", {10, 10});
    mill.Repair();
    EXPECT_EQ(mill.GetState(), State::BUILDING);
    EXPECT_EQ(m_Player.Coins().Value(), 95);
    EXPECT_THAT(m_Deeds, ElementsAre("ac_buy_building bl_mill"));

    // Two coins are less than the house costs. The single deed left at the end is still the
    // mill's, so a refused payment reports no purchase either.
    m_Player.Coins().Set(2);
    Building& other = Make("bl_house", {30, 30});
    other.Repair();
    EXPECT_EQ(other.GetState(), State::RUINS) << "what cannot be paid changes nothing";
    EXPECT_EQ(m_Player.Coins().Value(), 2);
    EXPECT_EQ(m_Deeds.size(), 1u);
}

TEST_F(BuildingTest, TheHedgehogRepairsItStepByStepAndItsProgressIsKept) {
    m_Player.Energy().Set(10);
    Building& mill = Make("bl_mill", {10, 10});
    mill.Repair();
    ASSERT_NE(mill.AssignedTask(), nullptr);
    // Scheduled counts the steps done together with those queued: 0 done and 1 queued give 1 here,
    // while the reloaded mill below, with 1 done and its next one queued, stands at 2.
    EXPECT_EQ(mill.AssignedTask()->Scheduled(), 1);
    EXPECT_EQ(mill.AssignedTask()->Animation(), "hammer");
    ASSERT_TRUE(mill.AssignedTask()->Execute());
    EXPECT_EQ(mill.GetLevelObjectParams()["progress"].Dump(), "1");
    EXPECT_EQ(mill.GetHintDesc(), Lang::GetPatternString("build_in_progress", "__VALUE__", "1/2", false));

    // A reload finds the repair where it was, with its next step queued.
    auto record = std::make_shared<LevelObject>(LevelObject::Copy(mill.Record()));
    record->param = BoardObject::SerializeParams(mill.GetLevelObjectParams());
    BoardObjectFactory factory(m_Level.board, m_Level.parent, ValleyMode::SELF, &Service<ImportLevelData>());
    Building& again = BuildingFactory::Create(factory, record);
    again.Restore();
    ASSERT_NE(again.AssignedTask(), nullptr);
    EXPECT_EQ(again.AssignedTask()->GetProgress(), (Progress{1, 2}));
    EXPECT_EQ(again.AssignedTask()->Scheduled(), 2);

    mill.Action();  // a tap on the one being built pays nothing and queues the last step
    EXPECT_EQ(m_Player.Coins().Value(), 95);
    ASSERT_TRUE(mill.AssignedTask()->Execute());
    EXPECT_EQ(mill.GetState(), State::FINISHED);
    EXPECT_THAT(m_Deeds, testing::Contains("ac_finish_build bl_mill"));
    // Counted over the whole repair: neither the tap during the work nor the finishing may report
    // the purchase again.
    EXPECT_EQ(std::ranges::count(m_Deeds, std::string("ac_buy_building bl_mill")), 1);

    // The mode of the factory decides whether work is taken up, not the record, which still says
    // that a repair is under way. It is copied so that the two buildings do not share one.
    BoardObjectFactory friends(m_Level.board, m_Level.parent, ValleyMode::FRIEND,
                               &Service<ImportLevelData>());
    Building& visited = BuildingFactory::Create(friends, std::make_shared<LevelObject>(*record));
    visited.Restore();
    EXPECT_EQ(visited.AssignedTask(), nullptr) << "no work in a friend's valley";
}

TEST_F(BuildingTest, ABuildingOfNoStepsIsFinishedAsItIsPaidAndItsPurchaseReportedOnce) {
    Building& shed = Make("bl_shed", {10, 10});
    // With no step to wait for, this one call leads from ruins to finished, so both deeds are
    // reported within it. The count makes sure that payment and completion do not each report the
    // purchase.
    shed.Repair();
    EXPECT_EQ(shed.GetState(), State::FINISHED);
    EXPECT_EQ(std::ranges::count(m_Deeds, std::string("ac_buy_building bl_shed")), 1);
    EXPECT_THAT(m_Deeds, testing::Contains("ac_finish_build bl_shed"));
    EXPECT_EQ(shed.AssignedTask(), nullptr);
}

TEST_F(BuildingTest, ACraftIsKeptAsItsCountOfItemsAndItsStepsDone) {
    // The table has to be loaded first, since the order below dereferences the craft found in it.
    // One item takes 4 steps, so an order of 3 becomes a task of 3 x 4 = 12.
    UseTable<Data::Crafts>(R"([{"kind": "ra_wood", "result": 1, "steps": 4, "building": "bl_mill"}])");
    Building& mill = Make("bl_mill", {10, 10}, "finished");
    BuildingFactory::OrderCraft(mill, *DataRegistry::GetCraft("ra_wood"), 3);
    ASSERT_NE(mill.AssignedTask(), nullptr);
    EXPECT_EQ(mill.AssignedTask()->GetProgress(), (Progress{0, 12}));

    // Progress runs over the whole order: 5 means one item of 4 steps done and 1 step into the
    // second. The total is not in the record; it comes again from the count of 3 and the row's 4
    // steps.
    auto record = std::make_shared<LevelObject>(LevelObject::Create(
        "bl_mill", {20, 20}, R"({"state":"finished","craft_kind":"ra_wood","craft_count":3,"progress":5})"));
    BoardObjectFactory factory(m_Level.board, m_Level.parent, ValleyMode::SELF, &Service<ImportLevelData>());
    Building& restored = BuildingFactory::Create(factory, record);
    restored.Restore();
    ASSERT_NE(restored.AssignedTask(), nullptr);
    EXPECT_EQ(restored.AssignedTask()->GetProgress(), (Progress{5, 12}));
    // Five scheduled with five done means that nothing is queued, unlike a restored repair, which
    // queues its next step by itself.
    EXPECT_EQ(restored.AssignedTask()->Scheduled(), 5) << "not scheduled";
    const Json params = restored.GetLevelObjectParams();
    EXPECT_EQ(params["craft_count"].Dump(), "3");
    EXPECT_EQ(params["progress"].Dump(), "5");
    EXPECT_EQ(params["craft_kind"].Dump(), "\"ra_wood\"");
}

TEST_F(BuildingTest, TheRecordKeepsTheStateAndALevelAboveTheDefault) {
    Building& mill = Make("bl_mill", {10, 10}, "scaffold");
    EXPECT_EQ(mill.GetState(), State::SCAFFOLDED);
    // The text is compared whole, which fixes the key names, their order and the values written
    // when there is no craft. Changing one of them changes the form of the saved record.
    EXPECT_EQ(mill.GetLevelObjectParams().Dump(),
              R"({"state":"scaffold","craft_kind":null,"craft_count":0,"progress":0,"building_level":0})");

    auto record = std::make_shared<LevelObject>(
        LevelObject::Create("bl_bee_garden", {20, 20}, R"({"state":"finished","building_level":1})"));
    BoardObjectFactory factory(m_Level.board, m_Level.parent, ValleyMode::SELF, &Service<ImportLevelData>());
    Building& bees = BuildingFactory::Create(factory, record);
    bees.Restore();
    EXPECT_EQ(bees.BuildingLevel(), 1);
    EXPECT_EQ(bees.GetLevelObjectParams()["building_level"].Dump(), "1");

    EXPECT_EQ(Make("bl_mill", {30, 30}, "rubble").GetState(), State::RUINS) << "an unknown state is ruins";
}

TEST_F(BuildingTest, TheFactoryTakesClassesAndActionsFromTheRegistry) {
    struct Shop final : Building {};
    BuildingKinds& kinds = Service<BuildingKinds>();
    // The class must be registered before the mill is made, because an object cannot change its
    // type later.
    kinds.RegisterClass<Shop>("bl_mill");
    int taps = 0;
    // The registered function is given the building and returns the action for its taps, so the
    // counter moves when Action runs. It holds the counter by reference, which therefore has to
    // outlive the taps.
    kinds.RegisterDefaultAction("bl_mill", [&](Building&) { return [&] { ++taps; }; });

    Building& mill = Make("bl_mill", {10, 10}, "finished");
    EXPECT_NE(dynamic_cast<Shop*>(&mill), nullptr);
    EXPECT_TRUE(mill.CanSelect());
    mill.Action();
    EXPECT_EQ(taps, 1);

    Building& house = Make("bl_house", {30, 30}, "finished");
    EXPECT_EQ(house.ActionType(), "select_house");
    EXPECT_FALSE(house.CanSelect()) << "finished, and no feature gives it an action";

    kinds.RegisterClass<Shop>("bl_kiosk");
    EXPECT_EQ(dynamic_cast<Shop*>(&Make("bl_kiosk", {5, 5})), nullptr) << "it comes soon";

    BoardObjectFactory factory(m_Level.board, m_Level.parent, ValleyMode::SELF, &Service<ImportLevelData>());
    // The text of the error matters here, so it is caught by hand instead of with EXPECT_THROW.
    // FAIL is reached only if nothing was thrown.
    try {
        BuildingFactory::Create(factory,
                                std::make_shared<LevelObject>(LevelObject::Create("bl_castle", {1, 1})));
        FAIL() << "no row";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Building not exists: bl_castle");
    }
}

TEST_F(BuildingTest, TheFinishedHouseAndMailboxAskForTheirDialogsAndCanBeSelected) {
    BoardObjectKinds kinds;
    // Without this call a finished house has no action, as the test before shows. It comes before
    // the buildings are made, so that they find theirs.
    RegisterBuildingKinds(kinds);
    for (const std::string_view kind : {"bl_house", "bl_mailbox"}) {
        Building& building = Make(kind, {10, kind == "bl_house" ? 10 : 30}, "finished");
        EXPECT_TRUE(building.HasDefaultAction()) << kind;
        EXPECT_TRUE(building.CanSelect()) << kind;
        building.Action();  // Nobody routes the dialog here; the tap is only logged.
        if (kind == "bl_house") EXPECT_TRUE(CustomParts(building).at(0)->CanSelect()) << "the chest";
    }
    EXPECT_FALSE(Make("bl_shed", {30, 10}, "finished").CanSelect()) << "a shed offers nothing once built";
}

TEST_F(BuildingTest, TheChestDoesWhatItsFeatureGivesAndNothingElse) {
    int opened = 0;
    // A part's action receives the building it belongs to and does its work directly, unlike a
    // default action, which returns what to run. The part is registered as "chest", while the
    // object's kind is bl_house_chest.
    Service<BuildingKinds>().RegisterPartAction("bl_house", "chest", [&](Building&) { ++opened; });
    Building& house = Make("bl_house", {20, 20}, "finished");
    CustomActiveObject& chest = *CustomParts(house).at(0);
    chest.Action();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(m_Deeds.empty()) << "no quest click for a part";
    EXPECT_FALSE(chest.CanMove());
    EXPECT_EQ(chest.GetLevelObjectParams().Dump(), "null");
}

// Plays the two features that an upgrade of the bee garden turns to: one supplies the levels with
// their prices, the other points at an object. The constructor sets it behind both ports, so it
// has to exist before Upgrade is called.
class BeeLevels final : public Object, public BeeGardenSite, public BuildingHelp {
public:
    BeeLevels() {
        Port<BeeGardenSite>::Provide(*this);
        Port<BuildingHelp>::Provide(*this);
    }
    void UpdateBuilding() override { ++finished; }
    // Level n costs 10 x n coins, so level 1 takes 10 and level 2 takes 20. An empty result means
    // that there is no such level.
    std::optional<BeeGardenLevel> FindLevel(int level) const override {
        if (level > 3) return std::nullopt;
        return BeeGardenLevel{{}, {NKind{"Coins", 10 * level}}};
    }
    void ToHelpObject(BoardObject& object) override { pointedAt.emplace_back(object.Kind()); }
    void FishingHelp(std::string_view) override {}

    int finished = 0;
    std::vector<std::string> pointedAt;
};

TEST_F(BuildingTest, OnlyTheBeeGardenRisesALevelAndOnlyWhenItIsPaidFor) {
    BeeLevels levels;
    Building& bees = Make("bl_bee_garden", {10, 10}, "finished");
    // The price is that of the level to be reached: going to level 1 leaves 100 - 10 = 90 coins.
    bees.Upgrade();
    EXPECT_EQ(bees.BuildingLevel(), 1);
    EXPECT_EQ(m_Player.Coins().Value(), 90);
    EXPECT_THAT(m_Deeds, ElementsAre("ac_upgrade_bee_garden bl_bee_garden"));
    EXPECT_THAT(levels.pointedAt, ElementsAre("bl_bee_garden"));
    EXPECT_EQ(MainClip(bees), "complete2");

    m_Player.Coins().Set(5);
    try {
        bees.Upgrade();
        FAIL() << "not paid";
    } catch (const std::runtime_error& error) {
        // The message names the level held, and of the 20 coins that level 2 costs, the 5 at hand
        // and the 15 still lacking.
        EXPECT_STREQ(error.what(),
                     "Cant pay for upgrade: bl_bee_garden at upgrade level 1 with costs: Coins 5/15");
    }
    EXPECT_EQ(bees.BuildingLevel(), 1);
    EXPECT_EQ(m_Player.Coins().Value(), 5);

    Building& mill = Make("bl_mill", {20, 20}, "finished");
    EXPECT_THROW(mill.Upgrade(), std::runtime_error);
}

// Notes the kinds that were sent to be placed. Each view is copied into a string, so the list
// stays readable after the caller's text has gone.
class ModesLog final : public Object, public BuildingModes {
public:
    ModesLog() { Port<BuildingModes>::Provide(*this); }
    void EnterAddBuildingMode(std::string_view kind) override { added.emplace_back(kind); }
    std::vector<std::string> added;
};

// Offers the test's board as the loaded one, because a workshop choice carries only a kind and no
// board. It keeps a reference, so the board has to outlive it.
class BoardOnScreen final : public Object, public LoadedBoard {
public:
    explicit BoardOnScreen(Board& board) : m_Board(board) { Port<LoadedBoard>::Provide(*this); }
    Board* GetLoadedBoard() override { return &m_Board; }

private:
    Board& m_Board;
};

TEST_F(BuildingTest, AChoiceInTheWorkshopBuysRepairsOrLeavesAlone) {
    ModesLog modes;
    BoardOnScreen loaded(m_Level.board);
    Building& mill = Make("bl_mill", {10, 10});

    BuildingFactory::OnWorkshopChoice("bl_house");
    EXPECT_THAT(modes.added, ElementsAre("bl_house")) << "none stands: it is bought";

    BuildingFactory::OnWorkshopChoice("bl_mill");
    EXPECT_EQ(mill.GetState(), State::BUILDING) << "its ruins are paid for";
    // This second choice finds the mill under construction. Its price of 5 has been taken once;
    // another payment would leave 90 coins.
    BuildingFactory::OnWorkshopChoice("bl_mill");
    EXPECT_EQ(m_Player.Coins().Value(), 95) << "one under construction is left alone";
}

}  // namespace
}  // namespace quoffles
