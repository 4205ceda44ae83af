// The bottom bar and the promotions panel in the running game: the edit button stands in the bar, the
// edit-mode menu takes the bar's place, and the offers that features join show while they run.

#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "features/hud/bottom_hud.h"
#include "features/hud/hud_promotions.h"
#include "features/hud/promotions_panel.h"
#include "features/hud/top_hud.h"
#include "play/modes/mode_manager.h"
#include "tests/play/boot_test.h"

namespace quoffles {
namespace {

class BottomHudPlayTest : public BootTest {
protected:
    // Finds the bar as the parent of the storage node. It looks the node up on every call, so it
    // also holds after the next Boot().
    static float BarY() {
        return TopHudController::Instance()->GetTarget("wood").Parent()->Require<Box>().AnchoredPosition().y;
    }
};

TEST_F(BottomHudPlayTest, TheEditButtonStandsInTheBarWhichTheEditMenuSlidesAwayUntilItCloses) {
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(1280, 720)}) {
        SCOPED_TRACE(size.x);
        // Has to be set before Boot(), which starts the game with these options.
        options.launch.size = size;
        Driver& driver = Boot();
        const Node& storage = TopHudController::Instance()->GetTarget("wood");
        EXPECT_EQ(storage.Name(), "Storage") << "what is no counter flies to the storage";
        const Node* edit = ModeManager::Instance()->EditButton();
        ASSERT_NE(edit, nullptr);
        // The edit button stands one level deeper than the storage, so its grandparent is compared
        // with the storage's parent.
        EXPECT_EQ(edit->Parent()->Parent(), storage.Parent()) << "one bar holds them";
        // Kept from before the menu opens, because the test compares with the bar's own resting
        // height and not with a fixed number.
        const float rest = BarY();
        EXPECT_LE(rest, 0);
        Shot("bar");

        driver.Tap("EditMode");
        // Gives the slide time to end; the same wait after Done lets the bar come back to exactly
        // its old height.
        driver.Wait(1);
        EXPECT_LT(BarY(), rest) << "below the screen while the menu is open";
        EXPECT_FALSE(driver.Sees("Storage"));
        driver.Tap("Done");
        driver.Wait(1);
        EXPECT_FLOAT_EQ(BarY(), rest);
        EXPECT_TRUE(driver.Sees("Storage"));
        EXPECT_TRUE(driver.Sees("Shop"));
    }
}

TEST_F(BottomHudPlayTest, AJoinedOfferShowsWithItsCountdownAndBadgeWhileItRunsAndItsButtonActs) {
    int clicks = 0;
    // The callback below captures this by reference, so a later change to it is what the panel
    // reads next. The count of 2 is the text looked for on the badge.
    PromotionState state{.shown = true, .seconds = 3'600, .count = 2, .isNew = true};
    // Runs as part of the start, so the offer has joined by the time the test asks the panel for
    // its button.
    options.prepare = [&] {
        Service<HudPromotions>().Add({.name = "TestOffer",
                                      .icon = "Gold",
                                      .order = 1,
                                      .state = [&state] { return state; },
                                      .onClick = [&clicks] { ++clicks; }});
    };
    Driver& driver = Boot();
    HudPromotionsPanel& panel = TopHudController::Instance()->PromotionsPanel();
    Node* button = panel.ButtonOf("TestOffer");
    ASSERT_NE(button, nullptr);
    driver.Wait(1);
    // IsActive() also depends on the parents, so this shows that the panel itself is on.
    EXPECT_TRUE(button->IsActive());
    EXPECT_TRUE(driver.Sees("TestOffer/Button"));
    EXPECT_TRUE(driver.Sees("2")) << "the badge";
    const Node* time = button->Find("Timer/Time");
    ASSERT_NE(time, nullptr);
    EXPECT_TRUE(time->IsActive());
    EXPECT_FALSE(time->Require<Label>().Text().empty()) << "the countdown";
    Shot("offer");
    driver.Tap("TestOffer/Button");
    EXPECT_EQ(clicks, 1);

    // The edit mode takes the panel away with the strip.
    driver.Tap("EditMode");
    driver.Wait(1);
    EXPECT_FALSE(driver.Sees("TestOffer/Button"));
    driver.Tap("Done");
    driver.Wait(1);
    EXPECT_TRUE(driver.Sees("TestOffer/Button"));

    state.shown = false;
    // Changing the state alone tells no one; this call names the offer whose state is to be read
    // again.
    Service<HudPromotions>().Changed("TestOffer");
    driver.RunFrames(1);
    // Looks at the button's own switch, so a hidden parent cannot make this pass.
    EXPECT_FALSE(button->IsActiveSelf()) << "the offer has ended";
}

}  // namespace
}  // namespace quoffles
