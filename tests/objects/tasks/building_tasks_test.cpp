/*
 * Runs the tasks that repair a building or craft in it, without a hedgehog, and checks their
 * effect on the board, the storage, the energy and the reported deeds. A task is first assigned to
 * its building; stepped tasks then advance by scheduling and executing, while instant ones do all
 * their work during the assignment. Quests and achievements hear of deeds through separate events,
 * so the tests keep separate lists and compare both. A finished task lets go of its building,
 * which is why the tests hold tasks by shared pointer.
 */
#include "objects/buildings/building_tasks.h"

#include <gmock/gmock.h>

#include "core/data/production/crafts.h"
#include "objects/buildings/building_ports.h"
#include "objects/tasks/lures_task.h"
#include "tests/objects/buildings/building_fixture.h"
#include "tests/support/tables.h"

namespace quoffles {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class BuildingTasksTest : public BuildingTest {
protected:
    BuildingTasksTest() {
        // A craft of planks takes 2 wood and gives 2 planks over three steps; a lure takes 1 wood
        // and 2 worms in a single step.
        UseTable<Data::Crafts>(R"([
            {"kind": "ra_plank", "building": "bl_mill", "steps": 3, "result": 2, "ingridients": ["ra_wood 2"]},
            {"kind": "ra_lure", "building": "bl_mill", "steps": 1, "result": 1, "ingridients": ["ra_wood 1", "ra_worm 2"]}
        ])");
        // The traces below start from 50 energy and 5 wood, which is enough for two crafts of
        // planks but not for a third.
        m_Player.Energy().Set(50);
        m_Player.GetStorage().SetValue("ra_wood", 5);
        RegisterBuildingKinds(Service<BoardObjectKinds>());
        // The deed is kept as its action and kind in one string, the form that Achieved compares.
        // The amount is left out, so a test that needs it listens for itself.
        Service<ActionBus>().evAchievementDeed.Connect(*this, [this](const Deed& deed) {
            m_Achievements.push_back(fmt::format("{} {}", deed.action, deed.kind));
        });
    }

    /// How often the achievements heard of it.
    long Achieved(std::string_view deed) const { return std::ranges::count(m_Achievements, deed); }
    std::vector<std::string> m_Achievements;

    /// Schedules a step and executes it, as a tap and the hedgehog do.
    static bool Step(IActiveObjectTask& task) { return task.Schedule() && task.Execute(); }

    // The kind must be one of the rows in the table above, since the found row is dereferenced
    // directly.
    const Data::CraftItem& Craft(std::string_view kind) { return *DataRegistry::Crafts().FindItem(kind); }
};

TEST_F(BuildingTasksTest, TheLastRepairStepFinishesTheBuildingAndOpensTheAreaItGrants) {
    // This row ties area 2 to the mill, so finishing the mill is what unlocks it.
    UseTable<Data::Expansions>(R"([{"id": 2, "building": "bl_mill"}])");
    Building& mill = Make("bl_mill", {20, 20}, "building");
    // The last two arguments are the steps in all and the steps already done. The flag before
    // them, false here, keeps the building on the board once it is finished.
    auto task = std::make_shared<RepairBuildingTask>(mill, false, std::nullopt, 2, 0);
    mill.AssignTask(task);
    EXPECT_EQ(task->Animation(), mill.RepairAnimationName());
    // Making and assigning may report deeds of their own; only those of the steps matter here.
    m_Deeds.clear();
    ASSERT_TRUE(Step(*task));
    EXPECT_EQ(mill.GetState(), Building::State::BUILDING);
    ASSERT_TRUE(Step(*task));
    EXPECT_EQ(mill.GetState(), Building::State::FINISHED);
    EXPECT_TRUE(m_Level.board.Grid().IsAreaUnlocked(2));
    EXPECT_THAT(m_Deeds, Contains("ac_finish_build bl_mill"));
    EXPECT_EQ(Achieved("ac_finish_build bl_mill"), 1);
    EXPECT_EQ(mill.AssignedTask(), nullptr);
    EXPECT_TRUE(m_Level.board.IsObjectRegistered(mill));
    // Each of the two steps costs one energy, so 50 becomes 48. The committed amount is compared
    // because it leaves out energy that is merely reserved.
    EXPECT_EQ(m_Player.Energy().Commited(), 48);
}

// The first round has no replacement and the second puts a shed in the mill's place. Both use the
// same cell, which is free again because the first round leaves nothing standing.
TEST_F(BuildingTasksTest, AFinishedBuildingLeavesTheBoardOrMakesWayForItsReplacement) {
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced);
        Building& mill = Make("bl_mill", {20, 20}, "building");
        std::optional<LevelObject> replacement;
        if (replaced) replacement = LevelObject::Create("bl_shed", {20, 20});
        auto task = std::make_shared<RepairBuildingTask>(mill, true, replacement, 1, 0);
        mill.AssignTask(task);
        // The handle turns empty when the building is destroyed, so it can be asked after the
        // frames below, when the reference to the mill no longer may be used.
        const Handle<Building> held(mill);
        ASSERT_TRUE(Step(*task));
        // The building leaves the board within the step itself, but it is destroyed only once
        // frames run.
        EXPECT_FALSE(m_Level.board.IsObjectRegistered(mill));
        RunFrames();
        EXPECT_FALSE(held) << "destroyed";
        const bool shedStands =
            std::ranges::any_of(m_Level.board.LevelObjects(),
                                [](const LevelObjectPtr& record) { return record->kind == "bl_shed"; });
        EXPECT_EQ(shedStands, replaced);
    }
}

// The purchase is reported where it is paid for; finishing at once must not report it again.
TEST_F(BuildingTasksTest, ABuildingOfNoStepsIsFinishedAtOnceAndItsPurchaseIsReportedOnce) {
    Building& shed = Make("bl_shed", {20, 20}, "building");
    m_Deeds.clear();
    // Nothing is scheduled or executed here: the assignment alone finishes the building.
    shed.AssignTask(std::make_shared<RepairBuildingInstantTask>(shed, false));
    EXPECT_EQ(shed.GetState(), Building::State::FINISHED);
    EXPECT_THAT(m_Deeds, Contains("ac_finish_build bl_shed"));
    EXPECT_THAT(m_Deeds, Not(Contains("ac_buy_building bl_shed")));
}

/// Counts the houses that their buildings open.
struct OpenedHouses final : Object, GuestHouses {
    std::vector<GuestHouseState> Houses() const override { return {}; }
    std::optional<int> HouseLevel(std::string_view buildingKind) const override {
        // A level of 0 means a guest house not yet open, and no value means the building is no
        // guest house. So the first green house is upgraded once, the second finds level 1 and
        // adds nothing, and the mill has no house to open.
        return buildingKind == "bl_green_guest_house" ? std::optional<int>(levels.size()) : std::nullopt;
    }
    void Upgrade(std::string_view buildingKind) override { levels.emplace_back(buildingKind); }
    std::vector<std::string> levels;
};

// However it is restored, a guest building opens its house, once.
TEST_F(BuildingTasksTest, ARestoredGuestBuildingOpensItsHouseOnceEvenWhenRestoredAtOnce) {
    OpenedHouses houses;
    Port<GuestHouses>::Provide(houses);
    Building& instant = Make("bl_green_guest_house", {40, 20}, "building");
    instant.AssignTask(std::make_shared<RepairBuildingInstantTask>(instant, false));
    Building& mill = Make("bl_mill", {60, 20}, "building");
    // The mill is finished in the same way but has no house, so it must add nothing to the list.
    mill.AssignTask(std::make_shared<RepairBuildingInstantTask>(mill, false));
    EXPECT_THAT(houses.levels, ElementsAre("bl_green_guest_house"));
    Building& stepped = Make("bl_green_guest_house", {20, 20}, "building");
    // One of its two steps is already done, so a single step finishes it and takes the stepped
    // path to the same house.
    auto task = std::make_shared<RepairBuildingTask>(stepped, false, std::nullopt, 2, 1);
    stepped.AssignTask(task);
    ASSERT_TRUE(Step(*task));
    EXPECT_EQ(stepped.GetState(), Building::State::FINISHED);
    EXPECT_THAT(houses.levels, ElementsAre("bl_green_guest_house")) << "the second finds its house open";
}

TEST_F(BuildingTasksTest, ACraftTakesTheIngredientsAtTheFirstStepOfACycleAndAddsTheResultAtItsLast) {
    Building& mill = Make("bl_mill", {20, 20}, "finished");
    auto task = std::make_shared<CraftTask>(mill, Craft("ra_plank"), 2, 0);
    mill.AssignTask(task);
    // Two crafts of three steps each make one order of six steps.
    EXPECT_EQ(task->Steps(), 6);
    EXPECT_EQ(task->Animation(), "assemble");
    std::vector<std::pair<int, int>> wood_planks;
    // The handler shares ownership of this list because it is connected for as long as the
    // fixture, and so may outlive the local variables of this test.
    const auto made = std::make_shared<std::vector<float>>();
    Service<ActionBus>().evDeed.Connect(*this, [made](const Deed& deed) {
        if (deed.action == QuestAction::AC_MAKE_RARE) made->push_back(deed.amount);
    });
    m_Deeds.clear();
    for (int step = 0; step < 6; ++step) {
        ASSERT_TRUE(Step(*task)) << step;
        wood_planks.emplace_back(m_Player.GetStorage().GetValue("ra_wood"),
                                 m_Player.GetStorage().GetValue("ra_plank"));
    }
    // Wood starts at 5. Step 1 takes 2 and leaves 3, step 3 adds 2 planks, step 4 takes 2 more and
    // leaves 1, and step 6 brings the planks to 4. The steps between change neither.
    EXPECT_THAT(wood_planks, ElementsAre(std::pair(3, 0), std::pair(3, 0), std::pair(3, 2), std::pair(1, 2),
                                         std::pair(1, 2), std::pair(1, 4)));
    EXPECT_THAT(m_Deeds, ElementsAre("ac_make_rare ra_plank", "ac_finish_craft bl_mill",
                                     "ac_make_rare ra_plank", "ac_finish_craft bl_mill"));
    EXPECT_THAT(*made, ElementsAre(2, 2)) << "the quests count the planks made";
    EXPECT_EQ(Achieved("ac_make_rare ra_plank"), 2) << "once a craft";
    EXPECT_EQ(Achieved("ac_finish_craft bl_mill"), 0) << "the quests' alone";
    EXPECT_TRUE(task->Complete());
    EXPECT_EQ(mill.AssignedTask(), nullptr);
}

// A single step of a longer craft starts the building's work, which must end again when nothing follows.
TEST_F(BuildingTasksTest, TheBuildingWorksWhileStepsAreDoneAndStopsSoonAfterTheLast) {
    // The mill needs a work clip for this test, and the clips have to be provided before it is
    // made.
    Provide<ImportLevelData>(ImportLevelData::Kinds{
        {"bl_mill", {Clips({{"complete", 3}, {"ruins", 3}, {"work", 2}}), Vec2i(6, 6)}}});
    Building& mill = Make("bl_mill", {20, 20}, "finished");
    auto task = std::make_shared<CraftTask>(mill, Craft("ra_plank"), 1, 0);
    mill.AssignTask(task);
    // The item may be missing from the timeline or be there without playing; both count as not
    // working.
    const auto working = [&] {
        const TimelineItem* work = mill.Timeline()->GetItem(Building::A_WORK);
        return work && work->playing;
    };
    ASSERT_TRUE(Step(*task));
    EXPECT_TRUE(working());
    RunSeconds(2.5);
    EXPECT_FALSE(working()) << "one step was scheduled, and it is done";
    // Two steps are scheduled and only one is executed, so the waiting step has to keep the work
    // going. Executing it completes the craft of three steps.
    ASSERT_TRUE(task->Schedule());
    ASSERT_TRUE(task->Schedule());
    ASSERT_TRUE(task->Execute());
    RunSeconds(2.5);
    EXPECT_TRUE(working()) << "a step still waits";
    ASSERT_TRUE(task->Execute());
    RunSeconds(2.5);
    EXPECT_FALSE(working());

    // A craft ordered just after the last one keeps the building working past the stop that one left.
    m_Player.GetStorage().SetValue("ra_wood", 10);
    auto first = std::make_shared<CraftTask>(mill, Craft("ra_plank"), 1, 0);
    mill.AssignTask(first);
    for (int step = 0; step < 3; ++step) ASSERT_TRUE(Step(*first)) << step;
    auto next = std::make_shared<CraftTask>(mill, Craft("ra_plank"), 1, 0);
    // No frame has run since the last step of the first craft, so the stop it left is still to
    // come when this order begins.
    mill.AssignTask(next);
    ASSERT_TRUE(next->Schedule());
    ASSERT_TRUE(next->Schedule());
    ASSERT_TRUE(next->Execute());
    RunSeconds(2.5);
    EXPECT_TRUE(working()) << "a step of the next craft still waits";
}

TEST_F(BuildingTasksTest, ACraftWhoseIngredientsAreGoneGivesBackTheRestOfTheOrder) {
    m_Player.GetStorage().SetValue("ra_wood", 3);
    Building& mill = Make("bl_mill", {20, 20}, "finished");
    auto task = std::make_shared<CraftTask>(mill, Craft("ra_plank"), 2, 0);
    mill.AssignTask(task);
    for (int step = 0; step < 3; ++step) ASSERT_TRUE(Step(*task));
    // These taps reserve one energy each for the second craft. With the three steps already done,
    // 50 falls to 44.
    for (int tap = 0; tap < 3; ++tap) task->Schedule();
    EXPECT_EQ(m_Player.Energy().Value(), 44);
    // The first craft took 2 of the 3 wood, so the fourth step, which has to take the next 2,
    // fails. The order is dropped and its three reserved energy return, giving 47; the planks of
    // the first craft stay.
    EXPECT_FALSE(task->Execute()) << "one piece of wood is left";
    EXPECT_EQ(mill.AssignedTask(), nullptr);
    EXPECT_EQ(m_Player.Energy().Value(), 47);
    EXPECT_EQ(m_Player.Energy().Reserved(), 0);
    EXPECT_EQ(m_Player.Experience().Reserved(), 0);
    EXPECT_EQ(m_Player.GetStorage().GetValue("ra_plank"), 2);
}

TEST_F(BuildingTasksTest, LuresAreMadeAtOnceOutOfTheIngredientsOfAllOrNotAtAll) {
    Building& mill = Make("bl_mill", {20, 20}, "finished");
    m_Player.GetStorage().SetValue("ra_worm", 5);
    auto made = std::make_shared<CreateLuresOrCrabTrapsTask>(Craft("ra_lure"), 2);
    m_Deeds.clear();
    // Two lures need 2 wood and 4 worms. From 5 of each, 3 wood and 1 worm are left.
    mill.AssignTask(made);
    EXPECT_TRUE(made->Complete());
    EXPECT_THAT(m_Deeds, ElementsAre("ac_make_rare ra_lure"));
    EXPECT_EQ(Achieved("ac_make_rare ra_lure"), 1) << "once for the making, whatever the count";
    EXPECT_EQ(m_Player.GetStorage().GetValue("ra_lure"), 2);
    EXPECT_EQ(m_Player.GetStorage().GetValue("ra_worm"), 1);
    EXPECT_EQ(m_Player.GetStorage().GetValue("ra_wood"), 3);

    // The second order needs 4 worms and finds 1. It takes nothing, not even the wood that is
    // there, and still ends as complete and detached from the mill.
    auto short_of_worms = std::make_shared<CreateLuresOrCrabTrapsTask>(Craft("ra_lure"), 2);
    mill.AssignTask(short_of_worms);
    EXPECT_TRUE(short_of_worms->Complete());
    EXPECT_EQ(short_of_worms->AssignedTo(), nullptr);
    EXPECT_EQ(m_Player.GetStorage().GetValue("ra_lure"), 2);
    EXPECT_EQ(m_Player.GetStorage().GetValue("ra_worm"), 1);
}

}  // namespace
}  // namespace quoffles
