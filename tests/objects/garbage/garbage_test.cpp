/*
 * Checks how garbage is worked off: how many hits it needs, which deeds and swings a hit stands
 * for, which damage clip shows, and what is saved. Make() puts a piece on the board from the small
 * table and art given in the constructor, and Hit() then schedules and executes one step of its
 * task. The results are read from the board, the clip shown and the list of deeds, which
 * TakeDeeds() empties, so deeds add up until a test takes them.
 */
#include "objects/garbage/garbage.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "tests/objects/garbage/work_fixture.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GarbageTest : public WorkTest {
protected:
    // Clips are given for the bush and the pebble alone. The priced kind and the pumpkin have
    // table rows but no art here, so they serve the tests that ask for actions, prices and swings,
    // and not those that look at damage clips.
    GarbageTest() : WorkTest({{"ga_bush", {"step1", "step2", "step3"}, {2, 2}}, {"ga_pebble", {"step1"}}}) {
        UseTable<Data::Garbages>(R"([
            {"kind": "ga_bush", "group": "bush", "tool": "axe", "minStamina": 4, "maxStamina": 5},
            {"kind": "ga_pebble", "group": "stone", "minStamina": 2, "maxStamina": 3},
            {"kind": "ga_priced", "group": "bush", "minStamina": 2, "maxStamina": 3, "kickPrice": "ra_wood"},
            {"kind": "ga_pumpkin", "group": "event", "eventGroup": "bush", "minStamina": 2, "maxStamina": 3}])");
    }

    // Restore() reads the saved params before the piece joins the board, so a test gets it with
    // its task and clip already resumed.
    Garbage& Make(std::string_view kind, Cell pos = {10, 10}, ValleyMode mode = ValleyMode::SELF,
                  std::optional<std::string> param = {}) {
        BoardObjectFactory factory = Factory(mode);
        Garbage& garbage = Garbage::Create(factory, Record(kind, pos, std::move(param)));
        garbage.Restore();
        board.AddBoardObject(garbage);
        return garbage;
    }

    static const Data::GarbageItem& Row(std::string_view kind) {
        return *DataRegistry::Get<Data::Garbages>().FindItem(kind);
    }
};

TEST_F(GarbageTest, HitCountsAreDrawnByTheValleysMode) {
    Random random(3);
    // Draws 200 times and keeps the distinct counts, so a case fails both when a count outside the
    // expected set turns up and when an expected one never does. The generator is shared by
    // reference, so each case goes on where the last one stopped.
    const auto draws = [&](std::string_view row, ValleyMode mode) {
        auto item = FromJson<Data::GarbageItem>(Json::Parse(row));
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(Garbage::DrawHitCount(item, mode, random));
        return seen;
    };
    // In the player's own valley the upper bound is left out: 3 to 6 gives 3, 4 or 5, and equal
    // bounds of 4 give 4. In a friend's valley the lower bound decides: 1 gives 2 or 3, 3 gives 3,
    // 4 gives 4, and 7 gives 4 or 5, with the same maximum of 9 in all four cases.
    const struct {
        const char* row;
        ValleyMode mode;
        std::set<int> counts;
    } cases[] = {
        {R"({"kind": "ga_a", "minStamina": 3, "maxStamina": 6})", ValleyMode::SELF, {3, 4, 5}},
        {R"({"kind": "ga_a", "minStamina": 4, "maxStamina": 4})", ValleyMode::SELF, {4}},
        {R"({"kind": "ga_a", "minStamina": 1, "maxStamina": 9})", ValleyMode::FRIEND, {2, 3}},
        {R"({"kind": "ga_a", "minStamina": 3, "maxStamina": 9})", ValleyMode::FRIEND, {3}},
        {R"({"kind": "ga_a", "minStamina": 4, "maxStamina": 9})", ValleyMode::FRIEND, {4}},
        {R"({"kind": "ga_a", "minStamina": 7, "maxStamina": 9})", ValleyMode::FRIEND, {4, 5}},
    };
    for (const auto& [row, mode, counts] : cases) EXPECT_EQ(draws(row, mode), counts) << row;
    // 7 is no mode of the enum; such a value must throw and not fall through to some count.
    EXPECT_THROW(Garbage::DrawHitCount(Row("ga_bush"), static_cast<ValleyMode>(7), random),
                 std::invalid_argument);
}

TEST_F(GarbageTest, MoreGarbageShiftsNothingElseThatIsDrawn) {
    // Five bushes are made, each with a hit count to settle. The shared generator must still give
    // the first value of a fresh Random(9), which fails as soon as making garbage draws from it.
    Provide<Random>(9);
    for (int x = 0; x < 5; ++x) Make("ga_bush", {4 * x, 30});
    EXPECT_EQ(Service<Random>().Value(), Random(9).Value());
}

TEST_F(GarbageTest, ActionsFollowTheGroupAndEventGarbageDropsByItsOwn) {
    const struct {
        const char* kind;
        ValleyMode mode;
        std::vector<std::string> actions;  // kick, cut, kick for drops, cut for drops
    } cases[] = {
        {"ga_bush", ValleyMode::SELF, {"ac_kick_bush", "ac_cut_bush", "ac_kick_bush", "ac_cut_bush"}},
        {"ga_bush",
         ValleyMode::FRIEND,
         {"ac_fr_kick_bush", "ac_fr_cut_bush", "ac_fr_kick_bush", "ac_fr_cut_bush"}},
        {"ga_pumpkin",
         ValleyMode::SELF,
         {"ac_kick_bush", "ac_cut_bush", "ac_kick_event_garbage", "ac_cut_event_garbage"}},
        {"ga_pumpkin",
         ValleyMode::FRIEND,
         {"ac_fr_kick_bush", "ac_fr_cut_bush", "ac_fr_kick_event_garbage", "ac_fr_cut_event_garbage"}},
    };
    int x = 0;
    // The cells lie 3 apart (x is 3, 6, 9, 12), which keeps the 2 by 2 bushes from overlapping.
    for (const auto& [kind, mode, actions] : cases) {
        const Garbage& garbage = Make(kind, {x += 3, 3}, mode);
        EXPECT_THAT((std::vector{garbage.KickAction(), garbage.CutAction(), garbage.KickActionForDrop(),
                                 garbage.CutActionForDrop()}),
                    testing::ElementsAreArray(actions))
            << kind;
        // Hit() asks for the task by ActionType(), so this has to be the kick, the first of the
        // four names.
        EXPECT_EQ(garbage.ActionType(), actions[0]);
    }
    EXPECT_EQ(Make("ga_bush", {20, 20}).SuperCutAction(), "ac_super_cut_bush");
    // The super cut exists in the player's own valley and throws in a friend's.
    EXPECT_THROW(Make("ga_bush", {24, 20}, ValleyMode::FRIEND).SuperCutAction(), std::invalid_argument);
}

TEST_F(GarbageTest, TheHedgehogSwingsTheToolOfTheGroupUnlessTheHitHasAPrice) {
    // A price changes the swing: the priced kind is of the bush group too, yet it is worked with
    // "assemble" where the plain bush gets "saw".
    Garbage& priced = Make("ga_priced", {3, 3});
    EXPECT_EQ(priced.ActionPrice()->kind, "ra_wood");
    EXPECT_EQ(priced.HitAnimation(true), "assemble");
    EXPECT_FALSE(Make("ga_priced", {6, 3}, ValleyMode::FRIEND).CanSelect());

    Garbage& bush = Make("ga_bush", {9, 3});
    EXPECT_FALSE(bush.ActionPrice());
    // The flag picks the stronger tool, saw over axe. For the friend's pebble below the same flag
    // still gives the plain pickaxe, while the player's own gets the jackhammer.
    EXPECT_EQ(bush.HitAnimation(true), "saw");
    EXPECT_EQ(bush.HitAnimation(false), "axe");
    EXPECT_EQ(Make("ga_pebble", {12, 3}).HitAnimation(true), "jackhammer");
    EXPECT_EQ(Make("ga_pebble", {14, 3}, ValleyMode::FRIEND).HitAnimation(true), "pickaxe");
    EXPECT_EQ(bush.RequiredTool().Kind(), "axe");
    EXPECT_TRUE(Make("ga_pebble", {16, 3}).RequiredTool().IsNullTool());
}

TEST_F(GarbageTest, EachHitShowsMoreDamageAndTheLastClearsTheGarbageWithItsCut) {
    Garbage& bush = Make("ga_bush");
    // The row's 4 to 5 leaves out the 5, so the count is 4 on every run and the steps below can be
    // spelled out.
    ASSERT_EQ(bush.ActionsTotal(), 4);
    EXPECT_EQ(bush.AnimationStepsCount(), 3);
    EXPECT_EQ(StepShown(bush), "step1");

    std::vector<std::string> shown;
    for (int hit = 0; hit < 3; ++hit) {
        ASSERT_TRUE(Hit(bush));
        shown.push_back(StepShown(bush));
    }
    // Three clips are spread over four hits, so one clip has to serve twice: the first and second
    // hit both show step2, the third shows step3, and the fourth removes the bush.
    EXPECT_THAT(shown, ElementsAre("step2", "step2", "step3"));
    EXPECT_THAT(TakeDeeds(),
                ElementsAre("ac_kick_bush ga_bush", "ac_kick_bush ga_bush", "ac_kick_bush ga_bush"));

    ASSERT_TRUE(Hit(bush));
    // The last hit still reports its kick first, then the two cuts, one for garbage at large and
    // one for the group. ElementsAre also checks this order.
    EXPECT_THAT(TakeDeeds(),
                ElementsAre("ac_kick_bush ga_bush", "ac_cut_garbage ga_bush", "ac_cut_bush ga_bush"));
    EXPECT_FALSE(board.IsObjectRegistered(bush));
    EXPECT_FALSE(board.CellOccupiedByObject({10, 10}));
    // With the record gone from the level too, a cleared bush cannot come back from a save.
    EXPECT_TRUE(board.LevelObjects().empty());
}

TEST_F(GarbageTest, GarbageWithOneClipKeepsIt) {
    Garbage& pebble = Make("ga_pebble");
    // The row's 2 to 3 gives 2 hits, so one hit leaves the pebble standing with its single clip.
    ASSERT_EQ(pebble.ActionsTotal(), 2);
    ASSERT_TRUE(Hit(pebble));
    EXPECT_EQ(StepShown(pebble), "step1");
    EXPECT_EQ(pebble.CalculateAnimationStep(), 1);
}

TEST_F(GarbageTest, HitsDoneAreSavedAndResumedWhileIntactGarbageSavesNothing) {
    Garbage& bush = Make("ga_bush");
    EXPECT_TRUE(bush.GetLevelObjectParams().IsNull());
    ASSERT_TRUE(Hit(bush));
    ASSERT_TRUE(Hit(bush));
    const Json saved = bush.GetLevelObjectParams();
    EXPECT_EQ(saved.Dump(), R"({"action":"cut","steps":4,"progress":2})");

    // Saved with more hits than its row now gives: the saved count holds.
    Garbage& restored =
        Make("ga_bush", {20, 20}, ValleyMode::SELF, R"({"action":"cut","steps":6,"progress":1})");
    // The row would give 4 here; the saved 6 wins, so a changed table does not alter work that has
    // begun.
    EXPECT_EQ(restored.ActionsTotal(), 6);
    ASSERT_TRUE(restored.AssignedTask());
    EXPECT_EQ(restored.AssignedTask()->GetProgress(), (Progress{1, 6}));
    EXPECT_EQ(StepShown(restored), "step2");
    // Restored at 2 of 4, the bush is expected on its third clip, whereas the bush hit live in the
    // damage test still shows step2 after its second hit.
    EXPECT_EQ(Make("ga_bush", {25, 25}, ValleyMode::SELF, saved.Dump()).CurrentAnimationStep(), 3)
        << "2 of 4 hits done";
}

TEST_F(GarbageTest, AKindWithoutItsRowIsRefusedBeforeAnythingIsMade) {
    BoardObjectFactory factory = Factory();
    // Counted before the call, because a throw after the node was made would leave a child under
    // the board with no owner to remove it.
    const std::size_t before = parent.ChildCount();
    try {
        Garbage::Create(factory, Record("ga_unknown", {3, 3}));
        ADD_FAILURE() << "made";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), HasSubstr("ga_unknown"));
    }
    EXPECT_EQ(parent.ChildCount(), before);
}

}  // namespace
}  // namespace quoffles
