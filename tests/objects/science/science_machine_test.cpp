/*
 * Checks how a science machine's hint, action, work clip and dialogs follow the research that the
 * researches service is running. The first two tests route no dialogs, so a dialog that is asked
 * for leaves only a warning in the log, and that is what they read. The third routes the speed-up
 * request to a fake dialog, which keeps each offer so that the test can call its callbacks by
 * hand. In each test the service is added before the machine is made, and time moves only when the
 * test passes it or runs frames.
 */
#include "objects/science/science_machine.h"

#include <gmock/gmock.h>

#include "economy/researches/researches_service.h"
#include "tests/objects/buildings/building_fixture.h"
#include "tests/support/fake_speedup_dialog.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using State = Building::State;

/// The machine with its clips, a service with two researches, and the kinds that the game registers.
class ScienceMachineTest : public BuildingTest {
protected:
    ScienceMachineTest() {
        UseTable<Data::Buildings>(R"([{"kind": "bl_science_machine", "group": "science", "steps": 2}])");
        // Only rs_compost carries speed-up prices of its own, so the tests that buy a speed-up use
        // it. Its 120 seconds also give round numbers: a tenth is 12.
        UseTable<Data::Researches>(R"([
            {"kind": "rs_compost", "building": "bl_science_machine", "price": "10C", "researchTime": 120,
             "goldSpeedup": 2, "tenPercentSpeeduper": "ra_leaf 2"},
            {"kind": "rs_star_chart", "building": "bl_science_machine", "price": "10C", "researchTime": 600}])");
        // The work clip has to be among the clips, because Works looks for it on the machine's
        // timeline.
        Provide<ImportLevelData>(ImportLevelData::Kinds{
            {"bl_science_machine", {Clips({{"complete", 3}, {"ruins", 3}, {"work", 4}}), Vec2i(5, 5)}}});
        RegisterBuildingKinds(Service<BoardObjectKinds>());
        RegisterScienceKinds(Service<BoardObjectKinds>());
    }

    // The service gets the table that the constructor put in the registry. A child node of the
    // root holds it, so the returned reference stays usable through the test.
    ResearchesService& AddService() {
        return Root().AddChild("Researches").Add<ResearchesService>(DataRegistry::Get<Data::Researches>());
    }

    // The cast proves that the registered kind makes a ScienceMachine and not some other building.
    // Frames run before it is returned, so a test sees the machine after it has had its first
    // updates.
    ScienceMachine& MakeMachine(std::string_view state = "finished") {
        auto* machine = dynamic_cast<ScienceMachine*>(&Make("bl_science_machine", {20, 20}, state));
        EXPECT_TRUE(machine);
        RunFrames();
        return *machine;
    }

    /// The dialogs that were asked for, by the warnings of their missing routes.
    std::vector<std::string> Asked() {
        // Reading the log also empties it, so each call answers for the time since the last one. A
        // test may therefore call this just to drop earlier requests. Warnings that name neither
        // request are ignored.
        std::vector<std::string> asked;
        for (const std::string& warning : TakeLog(LogType::Warning)) {
            for (const char* request : {"ShowResearches", "ShowSpeedupDialog"})
                if (warning.find(request) != std::string::npos) asked.push_back(request);
        }
        return asked;
    }

    // Being on the timeline is enough here; whether the clip is playing is not asked.
    static bool Works(const ScienceMachine& machine) { return machine.Timeline()->ContainsItem("work"); }
};

TEST_F(ScienceMachineTest, IdleItOffersResearchesAndWhileOneRunsItWorksAndOffersASpeedup) {
    ResearchesService& service = AddService();
    ScienceMachine& machine = MakeMachine();
    EXPECT_EQ(machine.GetHintTitle(), Lang::GetString("bl_science_machine"));
    EXPECT_EQ(machine.GetHintDesc(), Lang::GetString("build_science_start"));
    const std::string idleAction = machine.ActionType();
    machine.Action();
    EXPECT_THAT(Asked(), ElementsAre("ShowResearches"));

    // Starting a research opens the speed-up dialog at once.
    service.BeginResearch("rs_compost");
    EXPECT_THAT(Asked(), ElementsAre("ShowSpeedupDialog"));
    EXPECT_TRUE(Works(machine));
    // A running research leaves the machine without an action type, yet a tap still does
    // something: it opens the speed-up dialog again.
    EXPECT_EQ(machine.ActionType(), "");
    EXPECT_EQ(machine.GetHintTitle(),
              Lang::GetReplaceString("build_science_run", "__VALUE__", Lang::GetString("rs_compost")));
    EXPECT_EQ(machine.GetHintDesc(),
              Lang::GetReplaceString("science_time", "__TIME__", Lang::GetTimeDesc(120, false, false)));
    machine.Action();
    EXPECT_THAT(Asked(), ElementsAre("ShowSpeedupDialog"));

    // The hint follows the countdown without being asked.
    RunFrames();
    // Flags left by the steps above are cleared first, so the signals counted below come from the
    // countdown.
    machine.SetDirty(DirtyFlags::NONE);
    int refreshed = 0;
    machine.evObjectHintDirty.Connect(*this, [&](ActiveObject&) { ++refreshed; });
    Pass(3);
    RunSeconds(2.1);
    // The frames cover 2.1 seconds, which holds two full seconds of countdown. The test asks for
    // at least two signals, since more would do no harm.
    EXPECT_GE(refreshed, 2);

    // With the time already passed this exceeds the 120 seconds of the research; the few frames
    // after it let the service and the machine notice.
    Pass(120);
    RunSeconds(0.2);
    EXPECT_TRUE(service.IsItemStudied("rs_compost"));
    EXPECT_FALSE(Works(machine));
    EXPECT_EQ(machine.ActionType(), idleAction);
    EXPECT_EQ(machine.GetHintDesc(), Lang::GetString("build_science_start"));
    // The end of the research may itself refresh the hint, so counting starts again from zero.
    // With no countdown left, two more seconds must bring no signal.
    refreshed = 0;
    RunSeconds(2.1);
    EXPECT_EQ(refreshed, 0);
}

TEST_F(ScienceMachineTest, AMachineRestoredDuringAResearchWorksWithoutOpeningTheDialog) {
    ResearchesService& service = AddService();
    RunFrames();
    service.BeginResearch("rs_star_chart");
    // Drops whatever the start of the research asked for, so the empty list below speaks for the
    // machine alone.
    Asked();
    ScienceMachine& machine = MakeMachine();
    EXPECT_TRUE(Works(machine));
    EXPECT_THAT(Asked(), testing::IsEmpty());
    EXPECT_EQ(machine.ActionType(), "");
    service.FinishResearch();
    EXPECT_FALSE(Works(machine));

    // Unfinished, a research still running only shortens through the dialog; its hint is the building's.
    ScienceMachine& ruins = dynamic_cast<ScienceMachine&>(Make("bl_science_machine", {30, 30}, "ruins"));
    service.BeginResearch("rs_compost");
    Asked();
    EXPECT_EQ(ruins.GetHintDesc(), Lang::GetString("build_ruins_start"));
    EXPECT_EQ(ruins.GetHintTitle(), Lang::GetString("bl_science_machine"));
    ruins.Action();
    EXPECT_THAT(Asked(), ElementsAre("ShowSpeedupDialog"));
}

TEST_F(ScienceMachineTest, ItsSpeedupOffersTheRowsPricesAndCountsOnlyTheResearchItWasOfferedFor) {
    Root().AddChild("OrientationService").Add<OrientationService>();
    DialogManager::AddTo(Root()).Route<ShowSpeedupDialog, FakeSpeedupDialog>();
    ResearchesService& service = AddService();
    ScienceMachine& machine = MakeMachine();
    // Two leaves pay for exactly one tenth. Five gold covers the price of 2, so a refused purchase
    // shows as 5 and a real one as 3.
    m_Player.GetStorage().SetValue("ra_leaf", 2);
    m_Player.Gold().Set(5);
    service.BeginResearch("rs_compost");
    // This refers to the dialog's own list, which grows with the second offer. The offer below is
    // copied out, because that growth could move the elements and leave a reference dangling.
    const auto& asked = DialogManager::GetDialog<FakeSpeedupDialog>()->asked;
    ASSERT_EQ(asked.size(), 1u);
    const ShowSpeedupDialog offer = asked.back();
    EXPECT_EQ(offer.title, Lang::GetString("rs_compost"));
    EXPECT_EQ(offer.subtitle, Lang::GetString("science_speedup_time"));
    EXPECT_EQ(offer.action, Lang::GetString("science_speedup_desc"));
    EXPECT_EQ(offer.tenPercent->Kind(), "ra_leaf");
    EXPECT_EQ(dynamic_cast<const Speedups::SimpleSpeeduper&>(*offer.tenPercent).Price(),
              (NKind{"ra_leaf", 2}));
    EXPECT_EQ(dynamic_cast<const Speedups::SimpleSpeeduper&>(*offer.gold).Price(), (NKind{"Gold", 2}));
    const auto& video = dynamic_cast<const Speedups::RewardedVideoSpeeduper&>(*offer.video);
    EXPECT_EQ(video.VideoTarget(), RewardedVideoTarget::ResearchSpeedup);
    EXPECT_EQ(video.Value(), 20 * 60);
    EXPECT_EQ(offer.remainingSeconds(), 120);

    // False keeps the dialog open, true closes it. A tenth of 120 seconds is 12, so 108 remain and
    // both leaves are gone.
    EXPECT_FALSE(offer.onResult(offer.tenPercent)) << "a tenth leaves it open";
    EXPECT_EQ(offer.remainingSeconds(), 108);
    EXPECT_EQ(m_Player.GetStorage().GetValue("ra_leaf"), 0);

    // A reset of the player drops the research: the open dialog counts nothing more, so it goes, and a
    // choice made in it buys nothing.
    service.Clear();
    EXPECT_EQ(offer.remainingSeconds(), 0);
    EXPECT_TRUE(offer.onResult(offer.gold));
    EXPECT_EQ(m_Player.Gold().Value(), 5);
    EXPECT_FALSE(Works(machine));

    // Nor does it count the next research, which has a dialog of its own; gold ends that one inside it.
    service.BeginResearch("rs_compost");
    EXPECT_EQ(offer.remainingSeconds(), 0);
    ASSERT_EQ(asked.size(), 2u);
    // Gold ends the research, so this result closes the dialog: 5 gold less the price of 2 leaves
    // 3.
    EXPECT_TRUE(asked.back().onResult(asked.back().gold));
    EXPECT_EQ(m_Player.Gold().Value(), 3);
    EXPECT_TRUE(service.IsItemStudied("rs_compost"));
    EXPECT_FALSE(Works(machine));
}

}  // namespace
}  // namespace quoffles
