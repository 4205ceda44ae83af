// The bottom menu in the running game: travel opens with the quest that leads there, and the mail button
// counts the gifts that wait.

#include "app/game_scene/bottom_menu.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/widget_group.h"
#include "features/hud/bottom_hud.h"
#include "features/mailbox/mailbox_service.h"
#include "quests/engine/quest_engine.h"
#include "tests/play/boot_test.h"
#include "ui/kit/element.h"
#include "ui/kit/indicators.h"

namespace quoffles {
namespace {

class BottomMenuPlayTest : public BootTest {};

TEST_F(BottomMenuPlayTest, TravelTurnsUsableTheMomentItsQuestStarts) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    const Button& travel = GameSceneBottomMenu::Instance()->Panel().TravelButton();
    // Read anew on each call, so the same lambda serves before and after the quest starts.
    const auto opacity = [&travel] { return travel.GetNode().Require<WidgetGroup>().Opacity(); };
    // Both signs are checked throughout: whether the button takes a tap and whether it looks as if
    // it did.
    EXPECT_FALSE(travel.IsInteractableSelf());
    EXPECT_FLOAT_EQ(opacity(), GameSceneBottomMenu::kUnusableOpacity);
    EXPECT_FALSE(GameSceneBottomMenu::Instance()->Panel().FestivalButton().IsInteractableSelf())
        << "no festival is there";
    Shot("bar");

    QuestEngine& quests = *QuestEngine::Instance();
    // The quest is activated first and started after that; the assertion below makes sure it did
    // start, or the button's state would prove nothing.
    quests.ActivateQuest(*quests.GetQuest(GameSceneBottomMenu::kTravelQuest));
    quests.StartQuest(GameSceneBottomMenu::kTravelQuest);
    ASSERT_TRUE(quests.IsStarted(GameSceneBottomMenu::kTravelQuest));
    // The menu takes up the change in a frame, not within StartQuest().
    driver.RunFrames();
    EXPECT_TRUE(travel.IsInteractableSelf());
    EXPECT_FLOAT_EQ(opacity(), 1);

    // It stays open after the quest, in the next start too.
    driver.Relaunch();
    WaitForTheValley();
    // Asks the menu for its button again, since the reference from before the relaunch belongs to
    // the earlier scene.
    EXPECT_TRUE(GameSceneBottomMenu::Instance()->Panel().TravelButton().IsInteractableSelf());
}

TEST_F(BottomMenuPlayTest, TheMailButtonCountsTheGiftsThatWaitInTheMailbox) {
    options.launch.size = {540, 960};
    Boot();
    ui::BadgeView& badge = GameSceneBottomMenu::Instance()->Panel().MailBadge();
    // Tells whether the badge is visible at all, apart from its text.
    const auto shown = [&badge] { return badge.GetNode().IsActive(); };
    const auto text = [&badge] { return ui::Element::Part<Label>(badge.GetNode()).Text(); };
    EXPECT_FALSE(shown()) << "nothing waits";

    MailboxService& mailbox = *MailboxService::Instance();
    // The badge adds up amounts, not givers or kinds: 2 wood and 1 carrot make 3.
    mailbox.AddGift(UserId{"sheep", "npc"}, NKind{"ra_wood", 2}, MailboxService::GiftDestination::Mailbox);
    mailbox.AddGift(UserId{"raccoon", "npc"}, NKind{"fr_carrot", 1},
                    MailboxService::GiftDestination::Mailbox);
    GetDriver().RunFrames();
    EXPECT_TRUE(shown());
    EXPECT_EQ(text(), "3");
    Shot("three");

    // Takes the sheep's 2 wood out of the mailbox, so 3 - 2 = 1 is left, the raccoon's carrot.
    mailbox.AcceptGifts(UserId{"sheep", "npc"}, std::vector{NKind{"ra_wood", 2}});
    GetDriver().RunFrames();
    EXPECT_EQ(text(), "1");
}

}  // namespace
}  // namespace quoffles
