// Researching by taps alone: the science machine rebuilt, a research paid for in leaves and started in its
// dialog, the game left, and the research found finished at the next launch, with the research it opens.

#include <gmock/gmock.h>

#include "economy/player/player.h"
#include "economy/researches/researches_service.h"
#include "features/production/researches_dialog.h"
#include "objects/science/science_machine.h"
#include "sdk/lang/lang.h"
#include "tests/driver/object_taps.h"
#include "tests/play/boot_test.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

class ScienceTest : public BootTest {
protected:
    static int Stored(std::string_view kind) { return Player::Instance()->GetStorage().GetValue(kind); }
    static ScienceMachine& Machine() {
        return dynamic_cast<ScienceMachine&>(FindTappableObject(ScienceMachine::kKind));
    }
    static ResearchesService& Researches() { return *ResearchesService::Instance(); }
    static bool DialogOpen() { return DialogManager::IsDialogOpen<ResearchesDialog>(); }

    /// Taps the object of `kind` until `done`, a tap at a time as the hedgehog catches up.
    void TapUntil(std::string_view kind, const std::function<bool()>& done) {
        Driver& driver = GetDriver();
        for (int tap = 0; tap < 20 && !done(); ++tap) {
            CloseLevelUp();
            TapObject(driver, kind);
            driver.Wait(1.5);
        }
        driver.WaitUntil(done, 30);
        CloseLevelUp();
    }
};

TEST_F(ScienceTest, AResearchStartedByTapsFinishesAcrossAQuit) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();

    // The price of the first research, in leaves from the bushes round the house.
    TapUntil("ga_bush", [] { return Stored("ra_leaf") >= 3; });
    // The machine stands in its scaffolds by the mill.
    TapUntil(ScienceMachine::kKind, [] { return Machine().GetState() == Building::State::FINISHED; });
    driver.Wait(1);

    TapObject(driver, ScienceMachine::kKind);
    driver.WaitUntil(DialogOpen);
    driver.Wait(1);
    Shot("researches");
    EXPECT_TRUE(driver.Sees(Lang::GetString("rs_compost")));
    const int leaves = Stored("ra_leaf");
    // The only research open to study.
    driver.Tap(Lang::GetString("bt_study"));
    driver.WaitUntil([] { return Researches().IsConductingResearch(); }, 5);
    EXPECT_EQ(Stored("ra_leaf"), leaves - 3);
    EXPECT_FALSE(DialogOpen());
    // The machine offers to speed the research up; declined, it works on.
    driver.Wait(1);
    Shot("speedup");
    while (DialogManager::Instance()->HasOpenedDialogs()) {
        driver.Back();
        driver.Wait(1);
    }
    Shot("working");
    EXPECT_EQ(Machine().GetHintTitle(),
              Lang::GetReplaceString("build_science_run", "__VALUE__", Lang::GetString("rs_compost")));

    driver.Relaunch(150);
    WaitForTheValley();
    driver.Wait(1);
    EXPECT_FALSE(Researches().IsConductingResearch());
    EXPECT_TRUE(Researches().IsItemStudied("rs_compost"));
    EXPECT_EQ(Machine().GetHintDesc(), Lang::GetString("build_science_start"));

    // What it opens: the next research has lost its lock.
    TapObject(driver, ScienceMachine::kKind);
    driver.WaitUntil(DialogOpen);
    driver.Wait(1);
    Shot("after");
    EXPECT_FALSE(driver.Sees(Lang::GetString("rs_compost")));
    EXPECT_TRUE(driver.Sees(Lang::GetString("rs_weather_lore")));
    EXPECT_TRUE(driver.Sees(Lang::GetString("bt_study")));
    EXPECT_THAT(DialogManager::GetDialog<ResearchesDialog>()->ListedKinds(),
                testing::ElementsAre("rs_weather_lore", "rs_star_chart"));
}

}  // namespace
}  // namespace quoffles
