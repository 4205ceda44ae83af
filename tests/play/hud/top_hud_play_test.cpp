// The top strip in the running game: it shows the player's counters and follows them, counts down to the next
// point of energy from its first second and also after it has been switched off and on, and slides away while
// the valley is rearranged.

#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "features/hud/daily_gift.h"
#include "features/hud/top_hud.h"
#include "play/modes/mode_manager.h"
#include "tests/play/boot_test.h"
#include "ui/effects/shake.h"
#include "ui/kit/indicators.h"

namespace quoffles {
namespace {

// Reads the top strip back through its controller in the full game that Boot() starts. The tests
// change the player's counters or the gift service directly, or tap the real buttons, let frames
// or seconds pass, and then look at labels, active flags and the strip's position. Hud() and Me()
// look their singletons up at each call and dereference them unchecked, so Boot() has to come
// first, and nothing found before a relaunch is carried over it.
class TopHudPlayTest : public BootTest {
protected:
    static TopHudController& Hud() { return *TopHudController::Instance(); }
    static Player& Me() { return *Player::Instance(); }
    // The strip's vertical offset: 0 while it is in place, and at least its own height once it has
    // slid out upwards.
    static float StripY() { return Hud().Strip().Require<Box>().AnchoredPosition().y; }
};

TEST_F(TopHudPlayTest, TheCountersShowThePlayersValuesAndFollowTheirChanges) {
    Driver& driver = Boot();
    EXPECT_EQ(Hud().CoinsText().Text(), std::to_string(Me().Coins().Value()));
    EXPECT_EQ(Hud().GoldText().Text(), std::to_string(Me().Gold().Value()));
    EXPECT_EQ(Hud().LevelText().Text(), std::to_string(Me().Level()));
    EXPECT_EQ(Hud().ComfortText().Text(), std::to_string(Me().Comfort().Value()));

    Me().Coins().Set(12'480);
    Me().Gold().Set(35);
    // The maximum is set along with the energy so that the bar has a known share: 21 of 30 is 0.7.
    Me().MaxEnergy().Set(30);
    Me().Energy().Set(21);
    driver.RunFrames(2);
    EXPECT_EQ(Hud().CoinsText().Text(), "12480") << "no grouping";
    EXPECT_EQ(Hud().GoldText().Text(), "35");
    EXPECT_EQ(Hud().EnergyText().Text(), "21");
    EXPECT_FLOAT_EQ(Hud().EnergyBar().Fraction(), 0.7f);
    // Only the beginning is compared, because the time that follows it runs on.
    EXPECT_TRUE(Hud().RestoreLabel().Text().starts_with("+1 / ")) << Hud().RestoreLabel().Text();

    // Reserved energy shows at once; experience shows only what is stored.
    Me().Energy().Reserve(-1);
    // Taken before the reservation, so that the comparison below shows that 1000 reserved points
    // leave the text alone, while one reserved point of energy turns 21 into 20.
    const std::string experience = Hud().ExperienceText().Text();
    Me().Experience().Reserve(1'000);
    driver.RunFrames(1);
    EXPECT_EQ(Hud().EnergyText().Text(), "20");
    EXPECT_EQ(Hud().ExperienceText().Text(), experience);

    // The zero clears the reservation made above. Were the -1 still counted, the bar would stand
    // at 29 of 30 and the countdown would go on.
    Me().Energy().Set(30, 0);
    Me().Experience().Set(Me().Experience().Commited(), 0);
    driver.RunFrames(1);
    EXPECT_EQ(Hud().RestoreLabel().Text(), "") << "nothing to restore at the maximum";
    EXPECT_FLOAT_EQ(Hud().EnergyBar().Fraction(), 1);
    Shot("counters");
}

TEST_F(TopHudPlayTest, TheRestoreCountdownGoesOnAfterTheHudIsSwitchedOffAndOnAgain) {
    Driver& driver = Boot();
    // The energy has to be full here, or a countdown would be running already and the reservation
    // would not be what starts it.
    ASSERT_EQ(Me().Energy().Value(), Me().MaxEnergy().Value());
    // A tap's reservation takes the first point: the countdown begins in the next frame, and the strip
    // shows it then rather than a "0s" before it.
    Me().Energy().Reserve(-1);
    // Read before any frame has run: the label is still empty, although the point is already
    // taken.
    EXPECT_EQ(Hud().RestoreLabel().Text(), "");
    driver.RunFrames(2);
    EXPECT_TRUE(Hud().RestoreLabel().Text().starts_with("+1 / ")) << Hud().RestoreLabel().Text();
    EXPECT_FALSE(Hud().RestoreLabel().Text().ends_with(" 0s")) << Hud().RestoreLabel().Text();
    // Three points short, so that a point restored during the waits would still leave something to
    // count down to.
    Me().Energy().Set(Me().MaxEnergy().Value() - 3, 0);
    driver.Wait(1);
    Node& canvas = Hud().GetNode();
    // Switches off the controller's own node, not just the strip, so the countdown has to be taken
    // up again when the node comes back.
    canvas.SetActive(false);
    driver.RunFrames(2);
    canvas.SetActive(true);
    driver.RunFrames(1);
    // Read after the HUD is on again. A label that only kept its old text would pass the prefix
    // check, and so the 3 seconds that follow must change it.
    const std::string before = Hud().RestoreLabel().Text();
    ASSERT_TRUE(before.starts_with("+1 / ")) << before;
    driver.Wait(3);
    EXPECT_NE(Hud().RestoreLabel().Text(), before) << "the countdown stood still";
    Shot("restore");
    EXPECT_TRUE(Hud().RestoreLabel().Text().starts_with("+1 / "));
}

TEST_F(TopHudPlayTest, InfiniteEnergyShowsItsIconAndCountdownInPlaceOfTheNumberUntilItEnds) {
    Driver& driver = Boot();
    // Two points are missing, so the restore label would show if the infinite energy did not take
    // its place, and it has a reason to come back afterwards.
    Me().Energy().Set(Me().MaxEnergy().Value() - 2);
    Me().ActivateEnergyInfinite(60, Visualize::No);
    driver.Wait(1.5);
    EXPECT_TRUE(Hud().InfiniteEnergy().IsActiveSelf());
    EXPECT_FALSE(Hud().EnergyText().GetNode().IsActiveSelf());
    EXPECT_FALSE(Hud().RestoreLabel().GetNode().IsActiveSelf());
    EXPECT_FALSE(Hud().InfiniteEnergy().Find("Caption")->Require<Label>().Text().empty()) << "its countdown";
    Shot("infinite");
    // With the 1.5 s above this makes 62.5 s, past the 60 s that were granted.
    driver.Wait(61);
    EXPECT_FALSE(Hud().InfiniteEnergy().IsActiveSelf());
    EXPECT_TRUE(Hud().EnergyText().GetNode().IsActiveSelf());
    EXPECT_TRUE(Hud().RestoreLabel().GetNode().IsActiveSelf());
}

TEST_F(TopHudPlayTest, HidesAreCountedAndTheEditModeSlidesTheStripAwayUntilItEnds) {
    Driver& driver = Boot();
    ASSERT_FLOAT_EQ(StripY(), 0);
    // Two hides and one show leave one hide standing, so the strip stays away until the second
    // show.
    Hud().Hide();
    Hud().Hide();
    Hud().Show();
    driver.Wait(0.5);
    EXPECT_TRUE(Hud().IsHidden());
    EXPECT_GE(StripY(), Hud().Strip().Require<Box>().Height()) << "above the top of the screen";
    Hud().Show();
    driver.Wait(0.5);
    EXPECT_FALSE(Hud().IsHidden());
    EXPECT_FLOAT_EQ(StripY(), 0);
    Hud().Show();  // One too many is ignored: the next Hide still hides.
    // If the surplus show had brought the count to -1, this hide would only bring it back to 0 and
    // the strip would stay.
    Hud().Hide();
    EXPECT_TRUE(Hud().IsHidden());
    // Brings the count back to zero, so that what follows is the edit mode's doing alone.
    Hud().Show();

    driver.Tap("EditMode");
    driver.Wait(1);
    EXPECT_TRUE(Hud().IsHidden());
    EXPECT_FALSE(driver.Sees("Coins"));
    driver.Resize({1280, 720});
    driver.Wait(0.5);
    // The height is read anew after the turn, because the offset has to cover the strip as it is
    // laid out now.
    EXPECT_GE(StripY(), Hud().Strip().Require<Box>().Height()) << "a turn keeps it out of the screen";
    driver.Tap("Done");
    driver.Wait(1);
    EXPECT_FALSE(Hud().IsHidden());
    EXPECT_FLOAT_EQ(StripY(), 0);
    EXPECT_TRUE(driver.Sees("Coins"));
}

TEST_F(TopHudPlayTest, DropsFlyToTheirCountersAndEverythingElseToTheStorage) {
    Boot();
    const DropTargets& targets = *Port<DropTargets>::Get();
    // The cast turns the controller's address into that of its DropTargets base, so that both
    // sides point to the same subobject.
    EXPECT_EQ(&targets, static_cast<const DropTargets*>(&Hud()));
    // For these three the target is a child of the counter's node, hence the look at its parent.
    // Experience is aimed at the star itself.
    EXPECT_EQ(targets.GetTarget(Kinds::kCoins).Parent()->Name(), "Coins");
    EXPECT_EQ(targets.GetTarget(Kinds::kGold).Parent()->Name(), "Gold");
    EXPECT_EQ(targets.GetTarget(Kinds::kEnergy).Parent()->Name(), "Energy");
    EXPECT_EQ(targets.GetTarget(Kinds::kExp).Name(), "Star");
    // Only the difference from the coins' target is checked, not where the storage's target lies.
    EXPECT_NE(&targets.GetTarget("wood"), &targets.GetTarget(Kinds::kCoins));
}

TEST_F(TopHudPlayTest, TheDailyGiftsButtonShowsWhileAGiftWaitsAndShakesEveryHalfMinute) {
    Driver& driver = Boot();
    EXPECT_TRUE(driver.Sees("DailyGift")) << "a new game's first gift waits at once";
    Service<DailyGiftAvailability>().SetAvailable(false);
    driver.RunFrames(2);
    EXPECT_FALSE(driver.Sees("DailyGift"));
    // The reference is held to the end of the test, which works because the button is switched off
    // and on and not made anew.
    Shake& shake = *Hud().DailyGiftButton().Get<Shake>();
    Service<DailyGiftAvailability>().SetAvailable(true);
    driver.RunFrames(2);
    EXPECT_TRUE(driver.Sees("DailyGift"));
    // An upright and a sideways screen, half a second each. This second is part of the wait for
    // the first shake.
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(960, 540)}) {
        driver.Resize(size);
        driver.Wait(0.5);
        EXPECT_TRUE(driver.Sees("DailyGift"));
        Shot(size.x > size.y ? "daily-gift-on-its-side" : "daily-gift-upright");
    }
    // 1 s has gone in the turns, so this ends at about 29.5 s, just before the first shake. The
    // next 0.7 s lead to about 30.2 s, just after its start.
    driver.Wait(TopHudController::kDailyGiftShakePeriod - 1.5);
    EXPECT_FALSE(shake.IsShaking());
    driver.Wait(0.7);
    EXPECT_TRUE(shake.IsShaking()) << "30 s after it came";
    driver.Wait(TopHudController::kDailyGiftShakePeriod - 0.3);
    EXPECT_TRUE(shake.IsShaking()) << "and every 30 s after";

    // Off and on again, it goes on shaking; taken, it goes and stops.
    Hud().GetNode().SetActive(false);
    driver.RunFrames(2);
    Hud().GetNode().SetActive(true);
    driver.Wait(TopHudController::kDailyGiftShakePeriod + 0.2);
    EXPECT_TRUE(shake.IsShaking());
    driver.Wait(1);
    Service<DailyGiftAvailability>().SetAvailable(false);
    // No frame runs in between: the button goes within the call that takes the gift away.
    EXPECT_FALSE(Hud().DailyGiftButton().IsActiveSelf());
    Service<DailyGiftAvailability>().SetAvailable(true);
    // The last shake began about 0.2 s before the check above, then came 1 s and now 29 s. A count
    // left running would reach 30.2 s and shake here, while a new one stands at 29 s.
    driver.Wait(TopHudController::kDailyGiftShakePeriod - 1);
    EXPECT_FALSE(shake.IsShaking()) << "a gift that comes again waits its 30 s anew";
    Service<DailyGiftAvailability>().SetAvailable(false);
    // 31 s after the gift came back its shake would be due, so this shows that taking the gift
    // also ended the count.
    driver.Wait(2);
    EXPECT_FALSE(driver.Sees("DailyGift"));
    EXPECT_FALSE(shake.IsShaking());
}

TEST_F(TopHudPlayTest, TheLanguageButtonGoesForGoodOnceUsed) {
    Driver& driver = Boot();
    ASSERT_TRUE(driver.Sees("Language"));
    driver.Tap("Language");
    driver.Wait(0.5);
    EXPECT_FALSE(Hud().LanguageButton().IsActiveSelf());
    // The new launch has to learn from what was saved that the button was used.
    driver.Relaunch();
    WaitForTheValley();
    EXPECT_FALSE(driver.Sees("Language"));
    // The turn lays the strip out again, which must not bring the button back.
    driver.Resize({1280, 720});
    driver.Wait(0.5);
    EXPECT_FALSE(driver.Sees("Language"));
}

}  // namespace
}  // namespace quoffles
