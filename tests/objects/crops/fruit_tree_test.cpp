/*
 * Takes fruit trees round their cycle: watering leads from empty to growing, time leads on to
 * ready, and picking the last fruit leads back to empty. Taps pass through the gardener and show
 * up in the storage, energy and deeds that the trees of a test share. Saved parameters are fed
 * into new trees to check restoring, and the valley's mode and the table row decide what may be
 * done with a tree.
 */
#include "objects/crops/fruit_tree.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "core/data/board/garden.h"
#include "tests/objects/crops/garden_fixture.h"
#include "tests/support/fake_event.h"

namespace quoffles {
namespace {

using State = FruitTree::State;

/// An apple tree that bears pumpkins during the event 5, and a pear tree that takes no fertiliser.
class FruitTreeTest : public GardenTest {
protected:
    FruitTreeTest() {
        // The number in an event fruit is the event it belongs to: pumpkins come only while event
        // 5 runs. The pear's row leaves out the fertiliser flag, which then counts as false.
        UseTable<Data::FruitTrees>(R"([
            {"kind": "te_apple", "preSteps": 3, "growTime": 1800, "harvest": 4, "fruit": "fr_apple",
             "canFertilize": true, "eventFruits": ["fr_pumpkin 5"]},
            {"kind": "te_pear", "preSteps": 1, "growTime": 60, "harvest": 2, "fruit": "fr_tomato"}
        ])");
    }

    FruitTree& Tree(std::optional<std::string> param = std::nullopt, ValleyMode mode = ValleyMode::SELF,
                    std::string_view kind = "te_apple") {
        return Make<FruitTree>(kind, std::move(param), mode);
    }
};

TEST_F(FruitTreeTest, ThreeWateringsStartTheGrowthAndEachPickDuringAnEventYieldsItsFruitToo) {
    Start();
    FruitTree& tree = Tree();
    EXPECT_EQ(tree.GetState(), State::EMPTY);
    EXPECT_EQ(tree.ActionType(), "ac_water_frtree");
    for (int tap = 0; tap < 3; ++tap) EXPECT_EQ(TapAndWork(tree, m_Gardener), 1);
    EXPECT_EQ(tree.GetState(), State::GROWING);
    // Each watering takes one energy: 50 - 3 = 47.
    EXPECT_EQ(Energy(), 47);
    EXPECT_EQ(std::ranges::count(deeds, "ac_water_frtree te_apple"), 3);
    EXPECT_EQ(tree.GetGrowthTimeLeft(), 1800) << "the growth starts with the last watering";
    EXPECT_TRUE(tree.HintRefreshRunning());

    // One second short of the 1800 the tree must still be growing, and the next second ripens it.
    // Together the two steps pin the end of the growth to the exact second.
    PassOnClock(1799);
    EXPECT_EQ(tree.GetState(), State::GROWING);
    PassOnClock(1);
    EXPECT_EQ(tree.GetState(), State::READY);
    EXPECT_EQ(tree.ActionsTotal(), 4);

    // The event begins only when the tree is already ripe, and the pick still bears its fruit.
    // What counts is therefore the moment of picking and not that of watering.
    FakeEvent event(5);
    EXPECT_EQ(TapAndWork(tree, m_Gardener), 1);
    EXPECT_EQ(Stored().GetValue("fr_apple"), 1);
    EXPECT_EQ(Stored().GetValue("fr_pumpkin"), 1);
    // No time left ends the event in the middle of the harvest. The three picks that follow bring
    // the apples to 4, while the pumpkins stay at 1.
    event.timeUntilFinish = 0;
    for (int tap = 0; tap < 3; ++tap) EXPECT_EQ(TapAndWork(tree, m_Gardener), 1);
    EXPECT_EQ(Stored().GetValue("fr_apple"), 4);
    EXPECT_EQ(Stored().GetValue("fr_pumpkin"), 1) << "a finished event bears nothing";
    EXPECT_EQ(std::ranges::count(deeds, "ac_harvest_frtree te_apple"), 4);
    EXPECT_EQ(tree.GetState(), State::EMPTY);
    EXPECT_EQ(tree.FruitKind(), "fr_apple");
}

TEST_F(FruitTreeTest, ItsStateAndWorkInHandAreSavedAndAStartInTheFutureRipensAtTheNextCheck) {
    Start();
    FruitTree& tree = Tree();
    TapAndWork(tree, m_Gardener);
    const std::string saved = ToJsonText(tree.GetLevelObjectParams());
    // The saved text goes straight into a second tree, so writing and reading are tested against
    // each other: one watering of three has to come back as 1 of 3.
    FruitTree& again = Tree(saved);
    EXPECT_EQ(again.GetState(), State::EMPTY);
    ASSERT_NE(again.AssignedTask(), nullptr);
    EXPECT_EQ(again.AssignedTask()->GetProgress(), (Progress{1, 3}));

    FruitTree& growing = Tree(fmt::format(R"({{"state": "growing", "growStartTime": {}}})", Now() - 100));
    // 1800 s of growth less the 100 already passed leave 1700.
    EXPECT_EQ(growing.GetGrowthTimeLeft(), 1700);
    EXPECT_EQ(Json::Parse(ToJsonText(growing.GetLevelObjectParams()))["growStartTime"].AsInt(), Now() - 100);
    EXPECT_TRUE(growing.HintRefreshRunning()) << "the hint counts down from the start";

    FruitTree& early = Tree(fmt::format(R"({{"state": "growing", "growStartTime": {}}})", Now() + 500));
    // Restoring alone does not ripen the tree, even with a start 500 s ahead. The periodic check
    // does, so its full interval of frames has to run first.
    EXPECT_EQ(early.GetState(), State::GROWING);
    RunFrames(FruitTree::kGrowthCheckFrames);
    EXPECT_EQ(early.GetState(), State::READY);

    // An unknown state name is no error; the tree begins anew as an empty one.
    EXPECT_EQ(Tree(R"({"state": "withered"})").GetState(), State::EMPTY);
}

TEST_F(FruitTreeTest, AFriendsRipeTreeIsPickedForDropsButNeverWateredAndTheRowSaysWhetherFertiliserHelps) {
    Start();
    FruitTree& dry = Tree(std::nullopt, ValleyMode::FRIEND);
    EXPECT_FALSE(dry.CanSelect());
    EXPECT_EQ(TapAndWork(dry, m_Gardener), 0);

    FruitTree& ripe = Tree(R"({"state": "ready"})", ValleyMode::FRIEND);
    EXPECT_TRUE(ripe.CanSelect());
    // All four picks of the harvest are accepted, but each gives a leaf to the storage and no
    // apple. The last one empties the tree as it would in one's own valley.
    for (int tap = 0; tap < 4; ++tap) EXPECT_EQ(TapAndWork(ripe, m_Gardener), 1);
    EXPECT_EQ(ripe.GetState(), State::EMPTY);
    EXPECT_EQ(Stored().GetValue("fr_apple"), 0);
    EXPECT_EQ(Stored().GetValue("ra_leaf"), 4);

    // This tree has just been picked empty and stands in a friend's valley, and the answer is
    // still yes: it comes from the row and depends on neither state nor mode.
    EXPECT_TRUE(ripe.CanUseFertilizer());
    EXPECT_FALSE(Tree(std::nullopt, ValleyMode::SELF, "te_pear").CanUseFertilizer());
}

}  // namespace
}  // namespace quoffles
