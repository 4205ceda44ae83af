/*
 * Follows flowerbeds through their numbered iterations, from weeding through growth to harvest and
 * back to the first. Taps go through the gardener and change the storage and energy that all beds
 * of a test share, while growth is driven by moving the clock or running frames. Other beds are
 * restored from a saved iteration and start time, which shows how odd records, friends' valleys
 * and a disabled node are dealt with.
 */
#include "objects/crops/flowerbed.h"

#include <gmock/gmock.h>

#include "core/data/board/garden.h"
#include "engine/scene/node.h"
#include "tests/objects/crops/garden_fixture.h"

namespace quoffles {
namespace {

/// Beds weeded in 2, 3 and 4 steps for a carrot each, that grow for 10, 20 and 30 s and give two tulips.
class FlowerbedTest : public GardenTest {
protected:
    FlowerbedTest() {
        UseTable<Data::Flowerbeds>(R"([
            {"kind": "fl_roses", "preSteps": [2, 3, 4], "growTime": [10, 20, 30], "harvest": 2,
             "fruit": "fr_tulip", "fertilizer": "fe_flower_fast_grown50", "kick_price": "fr_carrot 1"},
            {"kind": "fl_daisies", "preSteps": [1, 1, 1], "growTime": [10, 10, 10], "harvest": 1,
             "fruit": "fr_tulip"}
        ])");
        // One full cycle of roses takes 2 + 3 + 4 = 9 carrots, so 20 are enough for it and leave
        // 11.
        m_Storage->SetValue("fr_carrot", 20);
    }

    Flowerbed& Bed(std::optional<std::string> param = std::nullopt, ValleyMode mode = ValleyMode::SELF,
                   std::string_view kind = "fl_roses") {
        return Make<Flowerbed>(kind, std::move(param), mode);
    }
    // The start is a moment on the clock and not a time left: for a growth of 20 s, a start 5 s
    // ago leaves 15.
    static std::string Growing(int iteration, int start) {
        return fmt::format(R"({{"iteration": {}, "growStartTime": {}}})", iteration, start);
    }
};

TEST_F(FlowerbedTest, TheCycleWeedsThreeTimesForItsPriceGrowsInBetweenAndIsHarvestedBackToTheStart) {
    Start();
    Flowerbed& bed = Bed();
    struct Weeding {
        int iteration, steps;
        const char* lastDrop;
        int growTime;
    };
    int paid = 0;
    // Odd iterations are weeded and even ones grow: 1, 3 and 5 take taps, 2, 4 and 6 take time,
    // and 7 is the harvest.
    for (const Weeding& phase :
         {Weeding{1, 2, "ra_stone", 10}, Weeding{3, 3, "ra_stone", 20}, Weeding{5, 4, "ra_coal", 30}}) {
        ASSERT_EQ(bed.Iteration(), phase.iteration);
        EXPECT_EQ(bed.ActionsTotal(), phase.steps);
        // Drops pile up over the phases, so the amounts are noted first and only the gain is
        // compared. Each tap but the last gives wood and the last gives the phase's own drop: 3
        // steps yield 2 wood and 1 stone.
        const int kicks = Stored().GetValue("ra_wood");
        const int last = Stored().GetValue(phase.lastDrop);
        // TapAndWork gives the number of steps really done, so 1 means that the tap was accepted
        // and carried out.
        for (int tap = 0; tap < phase.steps; ++tap) EXPECT_EQ(TapAndWork(bed, m_Gardener), 1);
        paid += phase.steps;
        EXPECT_EQ(Stored().GetValue("fr_carrot"), 20 - paid) << "each tap pays";
        EXPECT_EQ(Stored().GetValue("ra_wood"), kicks + phase.steps - 1) << phase.iteration;
        EXPECT_EQ(Stored().GetValue(phase.lastDrop), last + 1) << phase.iteration;

        EXPECT_EQ(bed.Iteration(), phase.iteration + 1);
        EXPECT_TRUE(bed.IsGrowing());
        EXPECT_FALSE(bed.ActionPrice());
        EXPECT_TRUE(bed.HintRefreshRunning());
        PassOnClock(phase.growTime);
    }
    ASSERT_TRUE(bed.IsReadyForHarvest());
    EXPECT_FALSE(bed.HintRefreshRunning());
    // The harvest of 2 is spread over two taps with one tulip each, and the second tap starts the
    // cycle again.
    for (int tap = 0; tap < 2; ++tap) EXPECT_EQ(TapAndWork(bed, m_Gardener), 1);
    EXPECT_EQ(Stored().GetValue("fr_tulip"), 2);
    EXPECT_EQ(Stored().GetValue("ra_iron"), 1);
    EXPECT_EQ(Stored().GetValue("ra_bark"), 1) << "the last step's own roll";
    EXPECT_EQ(bed.Iteration(), 1);
    EXPECT_EQ(bed.ActionType(), "ac_kick_flbed");
}

TEST_F(FlowerbedTest, ATapWithoutThePriceDoesNothingAndABedWithoutOneAsksForNone) {
    Start();
    Stored().SetValue("fr_carrot", 0);
    Flowerbed& bed = Bed();
    EXPECT_EQ(TapAndWork(bed, m_Gardener), 0);
    // The refused tap must not cost energy either, so the price is settled before any work is
    // done.
    EXPECT_EQ(Energy(), 50);
    Flowerbed& free = Bed(std::nullopt, ValleyMode::SELF, "fl_daisies");
    EXPECT_FALSE(free.ActionPrice());
    EXPECT_EQ(TapAndWork(free, m_Gardener), 1);
    EXPECT_EQ(free.Iteration(), 2);
}

TEST_F(FlowerbedTest, RestoringTakesZeroAsOneRefusesNineAndShowsAFriendsBedInBloom) {
    Start();
    EXPECT_EQ(Bed(R"({"iteration": 0})").Iteration(), 1);
    Flowerbed& broken = Bed(R"({"iteration": 9})");
    EXPECT_EQ(broken.Iteration(), 1) << "the out-of-bounds state gives the empty one";
    // A saved 9 is replaced by the first iteration, but the same number passed directly throws:
    // only restoring is lenient.
    EXPECT_THROW(broken.SetIteration(9), std::out_of_range);

    Flowerbed& weeding = Bed(R"({"iteration": 3, "progress": 2})");
    EXPECT_EQ(weeding.AssignedTask()->GetProgress(), (Progress{2, 3}));
    EXPECT_EQ(Json::Parse(ToJsonText(weeding.GetLevelObjectParams()))["progress"].AsInt(), 2);

    Flowerbed& friends = Bed(R"({"iteration": 3})", ValleyMode::FRIEND);
    EXPECT_TRUE(friends.IsReadyForHarvest());
    // A saved iteration of 3 would mean weeding in one's own valley; a friend's bed shows the
    // harvest instead, with a total that may be either number.
    EXPECT_THAT(friends.ActionsTotal(), testing::AnyOf(4, 5));
    EXPECT_TRUE(friends.CanSelect());
    EXPECT_FALSE(Bed(std::nullopt, ValleyMode::FRIEND).CanSelect());

    Flowerbed& early = Bed(Growing(4, Now() + 500));
    // Growth is looked at only every so many frames, so that many have to run before the bed can
    // move on.
    RunFrames(Flowerbed::kGrowthCheckFrames);
    EXPECT_EQ(early.Iteration(), 5) << "a start in the future completes at the next check";
}

TEST_F(FlowerbedTest, ARestoredGrowingBedCountsItsHintDownAndGoesOnAfterItsNodeWasOff) {
    Start();
    Flowerbed& bed = Bed(Growing(4, Now() - 5));
    int refreshes = 0;
    bed.evObjectHintDirty.Connect(bed, [&](ActiveObject&) { ++refreshes; });
    EXPECT_TRUE(bed.HintRefreshRunning());
    // A little over three seconds leaves room for three refreshes, one a second. Of the 20 s of
    // iteration 4, 5 had passed before, so 20 - 5 - 3 = 12 remain.
    RunSeconds(3.05);
    EXPECT_GE(refreshes, 3);
    EXPECT_EQ(bed.GetGrowthTimeLeft(), 12);

    bed.GetNode().SetActive(false);
    RunFrames(2);
    bed.GetNode().SetActive(true);
    // The count starts again from zero, so only refreshes made after the node came back can
    // satisfy the check.
    refreshes = 0;
    RunSeconds(2.05);
    EXPECT_GE(refreshes, 2) << "enabled again while growing, it counts on";
}

}  // namespace
}  // namespace quoffles
