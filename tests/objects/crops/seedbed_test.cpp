/*
 * Plays a seedbed through its cycle of weeds, planting, growth and harvest, in the player's own
 * valley and in a friend's. A tap goes through Action, which either acts at once, as planting
 * does, or queues steps that the fake gardener works off, so most tests repeat TapAndWork and then
 * read status, storage, energy and deeds. Growth depends on the clock and on a check that runs
 * every few frames, so time has to pass and frames have to run before a bed ripens. Start comes
 * first in each test, as it adds the player and begins to collect deeds.
 */
#include "objects/crops/seedbed.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "core/data/items/supplies.h"
#include "tests/objects/crops/garden_fixture.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

using Status = Seedbed::Status;

/// Stands in for the shop, which keeps what it was asked for the seed.
struct FakePlantShop final : BaseDialog {
    void Open(const ShowPlantShop& request) { asked.push_back(request); }
    void UpdateContext() override {}

    // Requests are kept whole, so a test can call onChosen later and play the player's choice at a
    // moment it picks.
    std::vector<ShowPlantShop> asked;
};

/// A carrot that grows in an odd 7 s, and a bean that costs no energy to pick and leaves weeds behind.
class SeedbedTest : public GardenTest {
protected:
    // The two rows differ in useEnergy and usePreSteps, so between them the tests see paid and
    // free picking, and beds that end empty or in weeds. The carrot's odd time shows how half of
    // it is rounded.
    SeedbedTest() {
        UseTable<Data::Plants>(R"([
            {"kind": "pl_carrot", "type": "Plant", "canBuy": true, "price": "4C", "fruit": "fr_carrot",
             "growTime": 7, "harvest": 3, "useEnergy": true, "usePreSteps": false},
            {"kind": "pl_bean", "type": "Plant", "canBuy": true, "price": "2C", "fruit": "fr_tomato",
             "growTime": 200, "harvest": 5, "useEnergy": false, "usePreSteps": true}
        ])");
    }

    // Without param the bed is restored as an empty one, ready for a seed.
    Seedbed& Bed(std::optional<std::string> param = std::nullopt, ValleyMode mode = ValleyMode::SELF) {
        return Make<Seedbed>("sb_seedbed", std::move(param), mode);
    }
    static const Data::PlantItem& Plant(std::string_view kind) { return *DataRegistry::GetPlantItem(kind); }
    /// A bed that has grown for `elapsed` seconds.
    Seedbed& Growing(std::string_view plant, int elapsed) {
        // The start is counted back from the present: a bean of 200 s with 40 s elapsed has 160 s
        // left. A negative elapsed puts the start in the future, so -30 leaves 230 s.
        return Bed(fmt::format(R"({{"state": "growth", "plant": "{}", "plantServerTime": {}}})", plant,
                               Now() - elapsed));
    }
};

TEST_F(SeedbedTest, WeedsTakeThreeShovelStepsThinningAsTheyGoAndLeaveTheBedReadyForASeed) {
    Start();
    Seedbed& bed = Bed(R"({"state": "weeds"})");
    EXPECT_EQ(bed.ActionType(), "ac_kick_weed");
    EXPECT_THAT(bed.CutWeedsAnimationStep(), AnyOf(3, 4)) << "thick weeds";
    // Either of two thick looks may come up, so the one chosen is kept to prove that the first
    // step doesn't pick again.
    const int thick = bed.CutWeedsAnimationStep();

    EXPECT_EQ(TapAndWork(bed, m_Gardener), 1);
    EXPECT_EQ(bed.CutWeedsStepsPerformed(), 1);
    EXPECT_EQ(bed.CutWeedsAnimationStep(), thick) << "one step keeps the look";
    EXPECT_EQ(TapAndWork(bed, m_Gardener), 1);
    EXPECT_THAT(bed.CutWeedsAnimationStep(), AnyOf(1, 2)) << "thinner weeds";
    EXPECT_EQ(TapAndWork(bed, m_Gardener), 1);

    EXPECT_EQ(bed.GetStatus(), Status::ReadyForPlant);
    EXPECT_EQ(bed.ActionType(), "ac_plant_plant");
    // Deeds are noted as the action, a space and the kind. Cutting weeds has no kind, so the text
    // ends with the space, and the single match shows that the three steps make one deed.
    EXPECT_EQ(std::ranges::count(deeds, "ac_cut_weed "), 1);
    // The fixture gives 50 energy and each of the three steps costs one.
    EXPECT_EQ(Energy(), 47);
    EXPECT_EQ(bed.AssignedTask(), nullptr);
}

TEST_F(SeedbedTest, RestoredWeedsResumeTheirTaskWithTheLookOfTheStepsDone) {
    Start();
    struct Case {
        int progress;
        std::vector<int> frames;
    };
    // One step done still shows thick weeds and two show thin ones, the same looks as when the
    // steps are worked live.
    for (const Case& saved : {Case{1, {3, 4}}, Case{2, {1, 2}}}) {
        Seedbed& bed = Bed(fmt::format(R"({{"state": "weeds", "progress": {}}})", saved.progress));
        ASSERT_NE(bed.AssignedTask(), nullptr);
        EXPECT_EQ(bed.AssignedTask()->GetProgress(), (Progress{saved.progress, 3}));
        EXPECT_THAT(bed.CutWeedsAnimationStep(), AnyOf(saved.frames[0], saved.frames[1])) << saved.progress;
        // The scheduled progress has to start from the saved steps too, or the bed would ask for
        // more work than is left.
        EXPECT_EQ(bed.GetTaskScheduledProgress(), (Progress{saved.progress, 3}));
        EXPECT_EQ(Json::Parse(ToJsonText(bed.GetLevelObjectParams()))["progress"].AsInt(), saved.progress);
    }
}

TEST_F(SeedbedTest, APlantedSeedGrowsThroughItsStepsRipensAtTheNextCheckAndYieldsAFruitAStep) {
    Start();
    Seedbed& bed = Bed();
    // Both the mode and the seed must be set before the tap, since the fake hands out a seed in
    // the plant mode alone.
    m_Gardener.mode = InteractionMode::PLANT;
    m_Gardener.seed = &Plant("pl_carrot");
    bed.Action();
    // The carrot costs 4 of the 1000 coins.
    EXPECT_EQ(Player::Instance()->Coins().Value(), 996) << "no seed in storage, so one was bought";
    EXPECT_EQ(bed.GetStatus(), Status::Growth);
    EXPECT_EQ(bed.StepPlants(), "step1");
    EXPECT_THAT(deeds, ElementsAre("ac_plant_plant pl_carrot"));
    EXPECT_TRUE(bed.ActionType().empty());
    EXPECT_TRUE(bed.HintRefreshRunning());

    // Half of 7 s is 3 s.
    PassOnClock(2);
    EXPECT_EQ(bed.StepPlants(), "step1");
    PassOnClock(1);
    // Three seconds have now passed in all, which reaches the rounded-down half, and the look
    // changes while the status stays at growth.
    EXPECT_EQ(bed.StepPlants(), "step2");
    EXPECT_EQ(bed.GetStatus(), Status::Growth);
    // This brings the total to the full 7 s. PassOnClock also runs 16 frames, so the growth check
    // comes round and the bed ripens.
    PassOnClock(4);
    EXPECT_EQ(bed.GetStatus(), Status::ReadyForHarvest);
    EXPECT_EQ(bed.StepPlants(), "step3");
    EXPECT_EQ(bed.ActionsTotal(), 3);
    EXPECT_FALSE(bed.HintRefreshRunning());

    m_Gardener.mode = InteractionMode::NONE;
    // Energy is read after planting, so the difference below is the cost of the harvest alone.
    const int energy = Energy();
    for (int tap = 0; tap < 3; ++tap) EXPECT_EQ(TapAndWork(bed, m_Gardener), 1);
    EXPECT_EQ(Stored().GetValue("fr_carrot"), 3);
    EXPECT_EQ(Stored().GetValue("ra_bark"), 3) << "a drop roll with each step";
    EXPECT_EQ(std::ranges::count(deeds, "ac_harvest_plant pl_carrot"), 3);
    EXPECT_EQ(Energy(), energy - 3);
    EXPECT_EQ(bed.GetStatus(), Status::ReadyForPlant);
    EXPECT_EQ(bed.Plant(), nullptr);
}

TEST_F(SeedbedTest, APlantThatNeedsNoEnergyIsPickedForFreeAndLeavesWeedsBehind) {
    Start();
    Seedbed& bed = Bed(R"({"state": "ready_for_harvest", "plant": "pl_bean"})");
    EXPECT_EQ(bed.ActionsTotal(), 5);
    EXPECT_FALSE(bed.IsSupertoolApplicable());
    const int energy = Energy();
    for (int tap = 0; tap < 5; ++tap) EXPECT_EQ(TapAndWork(bed, m_Gardener), 1);
    EXPECT_EQ(Stored().GetValue("fr_tomato"), 5);
    EXPECT_EQ(std::ranges::count(deeds, "ac_harvest_plant pl_bean"), 5);
    EXPECT_EQ(Energy(), energy);
    // The bean has usePreSteps set, so its last pick leads to weeds, where the carrot's leads to
    // an empty bed.
    EXPECT_EQ(bed.GetStatus(), Status::Weeds);
    EXPECT_EQ(bed.ActionType(), "ac_kick_weed");
}

TEST_F(SeedbedTest, SavedStatesComeBackAndBadOnesGiveAnEmptyBed) {
    Start();
    Seedbed& growing = Growing("pl_bean", 40);
    const std::string saved = ToJsonText(growing.GetLevelObjectParams());
    EXPECT_EQ(Json::Parse(saved)["state"].AsText(), "growth");
    // A new save writes zero for the device's clock, which marks the server's time as the one to
    // use on loading.
    EXPECT_EQ(Json::Parse(saved)["plantTime"].AsDouble(), 0);
    Seedbed& again = Bed(saved);
    EXPECT_EQ(again.GetStatus(), Status::Growth);
    EXPECT_EQ(again.GetGrowthTimeLeft(), 160);
    EXPECT_EQ(again.FruitKind(), "fr_tomato");

    // A save from the days when the start was kept on the device's clock.
    Seedbed& old =
        Bed(fmt::format(R"({{"state": "growth", "plant": "pl_bean", "plantTime": {}, "plantServerTime": 1}})",
                        Utils::CurrentTime() - 50));
    // The start on the device's clock wins when it is set: 200 s less 50 s leaves 150 s. Had the
    // server time of 1 been used, the growth would be long over.
    EXPECT_EQ(old.GetGrowthTimeLeft(), 150);
    // A start in the future is kept, and the bed waits the longer.
    EXPECT_EQ(Growing("pl_bean", -30).GetGrowthTimeLeft(), 230);

    Seedbed& ripe = Bed(R"({"state": "ready_for_harvest", "plant": "pl_carrot", "progress": 1})");
    EXPECT_EQ(ripe.GetStatus(), Status::ReadyForHarvest);
    EXPECT_EQ(ripe.AssignedTask()->GetProgress(), (Progress{1, 3}));
    EXPECT_EQ(Json::Parse(ToJsonText(ripe.GetLevelObjectParams()))["plant"].AsText(), "pl_carrot");

    // The cases are a plant without a row, a ripe bed without a plant, an unknown state, an array
    // in place of an object, and text that isn't JSON. Each must load as an empty bed that can be
    // planted.
    for (const char* bad :
         {R"({"state": "growth", "plant": "pl_gone", "plantServerTime": 5})",
          R"({"state": "ready_for_harvest"})", R"({"state": "ripe"})", "[1, 2]", "no json"}) {
        Seedbed& empty = Bed(bad);
        EXPECT_EQ(empty.GetStatus(), Status::ReadyForPlant) << bad;
        EXPECT_EQ(empty.ActionType(), "ac_plant_plant") << bad;
        EXPECT_EQ(empty.Plant(), nullptr) << bad;
    }
}

TEST_F(SeedbedTest, AGrowthWhoseTimeIsUpEndsWithinFifteenFramesOfLoading) {
    Start();
    Seedbed& bed = Growing("pl_carrot", 60);
    // The 7 s are long past, yet restoring keeps the saved status, and the change is left to the
    // growth check.
    EXPECT_EQ(bed.GetStatus(), Status::Growth);
    RunFrames(Seedbed::kGrowthCheckFrames);
    EXPECT_EQ(bed.GetStatus(), Status::ReadyForHarvest);
    EXPECT_EQ(bed.StepPlants(), "step3");
    EXPECT_EQ(bed.ActionsTotal(), 3);
}

TEST_F(SeedbedTest, FertiliserMovesTheStartBackByAWholeShareOfTheTimeLeftAndATapWhileGrowingAsksForIt) {
    Start();
    Seedbed& bed = Growing("pl_bean", 99);
    ASSERT_EQ(bed.GetGrowthTimeLeft(), 101);
    // The share is cut to whole seconds: half of 101 is 50, which leaves 51, and half of 51 is 25,
    // which leaves 26.
    bed.SpeedupGrowth(50);
    EXPECT_EQ(bed.GetGrowthTimeLeft(), 51);
    bed.SpeedupGrowth(50);
    EXPECT_EQ(bed.GetGrowthTimeLeft(), 26);
    EXPECT_EQ(bed.SpeedupsCount(), 2);

    const int energy = Energy();
    // A tap on a growing bed goes to ApplyFastGrowFertilizer at once, so nothing is queued for the
    // gardener and no energy is spent.
    bed.Action();
    EXPECT_THAT(m_Gardener.fertilised, ElementsAre(&bed));
    EXPECT_EQ(Energy(), energy);

    bed.SpeedupGrowth(100);
    EXPECT_EQ(bed.GetGrowthTimeLeft(), 0);
    RunFrames(Seedbed::kGrowthCheckFrames);
    EXPECT_EQ(bed.GetStatus(), Status::ReadyForHarvest);
    EXPECT_EQ(bed.SpeedupsCount(), 0) << "every change of status starts the count again";
}

TEST_F(SeedbedTest, InAFriendsValleyOnlyWorkCanBeSelectedAndItsHarvestYieldsDropsAndLeavesWeeds) {
    Start();
    EXPECT_FALSE(Bed(std::nullopt, ValleyMode::FRIEND).CanSelect());
    EXPECT_FALSE(Bed(R"({"state": "growth", "plant": "pl_bean", "plantServerTime": 5})", ValleyMode::FRIEND)
                     .CanSelect());
    Seedbed& weedy = Bed(R"({"state": "weeds"})", ValleyMode::FRIEND);
    EXPECT_TRUE(weedy.CanSelect());
    // The hint shows ra_wood, which is the reserve drop of ac_fr_cut_weed in the fixture's table,
    // and not its base drop ra_leaf.
    EXPECT_THAT(weedy.GetHintIconNames(), ElementsAre("ra_wood"));
    // The bed is selected first to show that finishing the weeds leaves nothing to select, so the
    // selection is cleared, and just once over the three steps.
    weedy.SetSelected(true);
    for (int tap = 0; tap < 3; ++tap) EXPECT_EQ(TapAndWork(weedy, m_Gardener), 1);
    EXPECT_EQ(weedy.GetStatus(), Status::ReadyForPlant);
    EXPECT_EQ(m_Gardener.selectionsCleared, 1);
    EXPECT_FALSE(weedy.Selected());

    Seedbed& ripe = Bed(R"({"state": "ready_for_harvest", "plant": "pl_carrot"})", ValleyMode::FRIEND);
    const int energy = Energy();
    for (int tap = 0; tap < 3; ++tap) EXPECT_EQ(TapAndWork(ripe, m_Gardener), 1);
    // The carrot leaves an empty bed in the own valley, but in a friend's valley it ends in weeds.
    EXPECT_EQ(ripe.GetStatus(), Status::Weeds);
    EXPECT_EQ(Stored().GetValue("fr_carrot"), 0) << "a friend's crop stays theirs";
    // Six leaves match the three weed steps and three harvest steps, as both friend actions have
    // ra_leaf for their base drop. The same six steps take the action points from 20 to 14.
    EXPECT_EQ(Stored().GetValue("ra_leaf"), 6);
    EXPECT_EQ(Energy(), energy);
    EXPECT_EQ(Player::Instance()->FriendFarmActionPoints().Value(), 14);
}

TEST_F(SeedbedTest, AnEmptyBedTappedOutsideThePlantModeAsksTheShopForASeedAndPlantsOnlyInThatMode) {
    Start();
    // The route has to be in place before the tap, so that the bed's request reaches the fake
    // shop.
    DialogManager::AddTo(Root()).Route<ShowPlantShop, FakePlantShop>();
    Seedbed& bed = Bed();
    bed.Action();
    auto& shop = *DialogManager::GetDialog<FakePlantShop>();
    ASSERT_EQ(shop.asked.size(), 1U);
    EXPECT_EQ(bed.GetStatus(), Status::ReadyForPlant);

    // The shop's choice of a seed plants only once its mode is on.
    shop.asked[0].onChosen(Plant("pl_carrot"));
    EXPECT_EQ(bed.GetStatus(), Status::ReadyForPlant);
    EXPECT_EQ(Player::Instance()->Coins().Value(), 1000);
    m_Gardener.mode = InteractionMode::PLANT;
    shop.asked[0].onChosen(Plant("pl_carrot"));
    EXPECT_EQ(bed.GetStatus(), Status::Growth);
    // Plant returns the registry's own row, so comparing addresses shows that the bed refers to
    // that row.
    EXPECT_EQ(bed.Plant(), &Plant("pl_carrot"));
    EXPECT_EQ(Player::Instance()->Coins().Value(), 996);

    // In the plant mode a tap plants the mode's seed, and a mode without one plants nothing.
    Seedbed& other = Bed();
    m_Gardener.seed = &Plant("pl_bean");
    other.Action();
    EXPECT_EQ(other.Plant(), &Plant("pl_bean"));
    Seedbed& third = Bed();
    m_Gardener.seed = nullptr;
    third.Action();
    EXPECT_EQ(third.GetStatus(), Status::ReadyForPlant);
    EXPECT_EQ(shop.asked.size(), 1U) << "the plant mode asks no shop";
}

}  // namespace
}  // namespace quoffles
