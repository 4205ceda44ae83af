// A level gained in the real game by the hedgehog's work: the dialog celebrates it, stays until its card has
// gone, and the next launch keeps the level and what came with it.

#include "economy/player/player.h"
#include "engine/animation/animator.h"
#include "features/levelup/level_up_dialog.h"
#include "objects/hedgehog/hedgehog.h"
#include "tests/driver/object_taps.h"
#include "tests/play/boot_test.h"
#include "ui/dialogs/board_lock.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

struct Counters {
    int level, experience, energy, gold;
    bool operator==(const Counters&) const = default;
};

void PrintTo(const Counters& counters, std::ostream* out) {
    *out << fmt::format("level {} experience {} energy {} gold {}", counters.level, counters.experience,
                        counters.energy, counters.gold);
}

Counters Now() {
    Player& player = *Player::Instance();
    return {player.Level(), player.Experience().Value(), player.Energy().Value(), player.Gold().Value()};
}

class LevelUpPlayTest : public BootTest {};

TEST_F(LevelUpPlayTest, WorkThatGainsALevelIsCelebratedUntilTheCardHasGoneAndTheLevelStays) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    Player& player = *Player::Instance();
    ASSERT_EQ(player.Level(), 1);
    // A few points short of the next level, which the steps on a bush make up.
    player.Experience().Set(148);
    const int gold = player.Gold().Value();
    driver.RunFrames(2);

    const auto shown = [] { return DialogManager::IsDialogOpen<LevelUpDialog>(); };
    for (int tap = 0; tap < 4 && !shown(); ++tap) {
        TapObject(driver, "ga_bush");
        driver.WaitUntil([&] { return shown() || !Hedgehog::Instance()->IsInAction(); }, 30);
    }
    driver.WaitUntil(shown, 30);
    const Handle<LevelUpDialog> dialog = DialogManager::GetDialog<LevelUpDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->level, 2);
    EXPECT_EQ(player.Level(), 2);
    EXPECT_EQ(player.Gold().Value(), gold + 1);

    // The card grows in: shown at its start, half way and at rest.
    Node& card = *dialog->GetNode().Find("View/Card");
    std::vector<float> scales;
    for (const char* moment : {"start", "middle", "shown"}) {
        scales.push_back(card.Scale().x);
        Shot(std::string("show-") + moment);
        driver.Wait(LevelUpDialogView::kShowSeconds / 2.5);
    }
    EXPECT_LT(scales[0], scales[2]) << "the show animation plays";
    EXPECT_FLOAT_EQ(card.Scale().x, 1);
    EXPECT_EQ(BoardLock::HeldCount(), 1) << "the board takes no taps under it";

    driver.Tap("Ok");
    driver.RunFrames(2);
    EXPECT_TRUE(dialog->IsOpen()) << "it goes at the end of its hide animation, not at the tap";
    EXPECT_EQ(dialog->View()->animator->CurrentState(), "Hide");
    Shot("hiding");
    driver.WaitUntil([&] { return !dialog->IsOpen(); }, LevelUpDialogView::kHideSeconds + 1);
    EXPECT_EQ(BoardLock::HeldCount(), 0);
    driver.WaitUntil([] { return !Hedgehog::Instance()->IsInAction(); }, 30);
    const Counters after = Now();
    EXPECT_EQ(after.level, 2);

    driver.Relaunch();
    WaitForTheValley();
    EXPECT_FALSE(DialogManager::IsDialogOpen<LevelUpDialog>()) << "a level is celebrated once";
    EXPECT_EQ(Now(), after);
}

}  // namespace
}  // namespace quoffles
