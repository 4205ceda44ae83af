// The mailbox in the running game: a gift asked of a friend on the wishlist arrives after its interval,
// across a quit, and is accepted once.

#include <limits>
#include <vector>

#include "board/path/walk_ports.h"
#include "economy/player/player.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "features/mailbox/mailbox_dialog.h"
#include "features/mailbox/mailbox_service.h"
#include "features/mailbox/mailbox_wishlist.h"
#include "features/news/news_panel.h"
#include "objects/buildings/building.h"
#include "tests/driver/object_taps.h"
#include "tests/play/boot_test.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/element.h"

namespace quoffles {
namespace {

const UserId kSheep{"sheep", "npc"};

class MailboxPlayTest : public BootTest {
protected:
    /// The valley's mailbox, repaired, as the opening's quests leave it. Its news are all seen, so that the
    /// valley does not open it on them by itself at the next start.
    static void FinishMailbox() {
        Board* board = Port<LoadedBoard>::Get()->GetLoadedBoard();
        for (Building& building : board->GetBoardObjectsOf<Building>()) {
            if (building.Kind() == "bl_mailbox") building.ChangeState(Building::State::FINISHED, true);
        }
        MailboxDialog_NewsPanel::TrySetNewsLastViewedDate(std::numeric_limits<int>::max(), true);
    }

    void OpenMailbox() {
        Driver& driver = GetDriver();
        TapObject(driver, "bl_mailbox");
        driver.WaitUntil([] { return DialogManager::IsDialogOpen<MailboxDialog>(); });
        driver.Wait(1);
    }

    void CloseMailbox() {
        Driver& driver = GetDriver();
        driver.Back();
        driver.WaitUntil([] { return !DialogManager::IsDialogOpen<MailboxDialog>(); });
        driver.Wait(0.5);
    }

    /// An upright game whose repaired mailbox holds 4 wood from the beaver and 2 from the sheep.
    Driver& BootWithTwoGifts() {
        options.launch.size = {540, 960};
        Driver& driver = Boot();
        FinishMailbox();
        Mailbox().AddGift(UserId("beaver", "npc"), NKind::Parse("ra_wood 4"),
                          MailboxService::GiftDestination::Mailbox);
        Mailbox().AddGift(kSheep, NKind::Parse("ra_wood 2"), MailboxService::GiftDestination::Mailbox);
        return driver;
    }

    static MailboxService& Mailbox() { return *MailboxService::Instance(); }
    static int Wood() { return Player::Instance()->GetStorage().GetValue("ra_wood"); }
};

TEST_F(MailboxPlayTest, AGiftAskedOfTheSheepArrivesAfterAQuitAndIsAcceptedOnce) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    FinishMailbox();
    driver.Wait(1);

    OpenMailbox();
    EXPECT_TRUE(driver.Sees("Empty")) << "nothing has come yet";
    Shot("empty");
    // The news have a tab of their own, and the gifts' tab comes back as it was.
    driver.Tap("Tab2");
    driver.Wait(0.5);
    EXPECT_TRUE(driver.Sees("NewsTab"));
    EXPECT_FALSE(driver.Sees("Wishlist"));
    Shot("news");
    driver.Resize({960, 540});
    driver.Wait(0.5);
    Shot("news-side");
    driver.Resize({540, 960});
    driver.Wait(0.5);
    driver.Tap("Tab0");
    driver.Wait(0.5);
    ASSERT_TRUE(driver.Sees("Wishlist"));
    // Open, the wishlist grows over the gifts, and closed it goes back.
    const auto height = [] {
        return DialogManager::GetDialog<MailboxDialog>()->Wishlist().GetNode().Require<Box>().Height();
    };
    const float closed = height();
    driver.Tap("OpenGifts");
    driver.Wait(0.5);
    EXPECT_GT(height(), closed + 200);
    driver.Tap("CloseGifts");
    driver.Wait(0.5);
    EXPECT_EQ(height(), closed);
    driver.Tap("OpenGifts");
    driver.Wait(0.5);
    Shot("wishlist");
    driver.Resize({960, 540});
    driver.Wait(0.5);
    driver.Tap("OpenGifts");
    driver.Wait(0.1);
    Shot("wishlist-side-growing");
    driver.Wait(0.4);
    Shot("wishlist-side");
    driver.Tap("ra_wood/Ask");
    driver.Wait(0.12);
    Shot("friends-side-sliding");
    driver.Wait(0.4);
    Shot("friends-side");
    driver.Tap("Back");
    driver.Wait(0.5);
    EXPECT_FALSE(driver.Sees("Friendlist"));
    EXPECT_TRUE(driver.Sees("ra_wood/Ask")) << "nobody was asked";
    driver.Resize({540, 960});
    driver.Wait(0.5);
    driver.Tap("OpenGifts");
    driver.Wait(0.5);
    driver.Tap("ra_wood/Ask");
    driver.Wait(0.5);
    ASSERT_TRUE(driver.Sees("Friendlist"));
    EXPECT_FALSE(driver.Sees("bee_queen")) << "the queen is never asked";
    Shot("friends");
    driver.Tap("sheep");
    driver.Wait(0.5);
    EXPECT_FALSE(driver.Sees("Friendlist"));
    const Mailbox::RequestingGift* wood = nullptr;
    for (const auto& entry : Mailbox().GetRequestingGifts()) {
        if (entry.kind() == "ra_wood") wood = &entry;
    }
    ASSERT_TRUE(wood && wood->isRequested());
    EXPECT_EQ(wood->sentRequestsCount(), MailboxService::C_MAX_REQUESTS_PER_GIFT);
    EXPECT_TRUE(driver.Sees("Requested_ra_wood")) << "the answers to come are listed";
    Shot("asked");
    CloseMailbox();

    // The first answer is due one interval later, while the game is closed.
    driver.Relaunch(600);
    WaitForTheValley();
    driver.Wait(2);
    EXPECT_EQ(Mailbox().GetGiftCount(kSheep, "ra_wood"), 3);
    const int before = Wood();
    OpenMailbox();
    Shot("arrived");
    driver.Tap("sheep/Accept");
    // While the line folds, its button takes no second tap.
    const MailboxDialog_GiftsElement* line = DialogManager::GetDialog<MailboxDialog>()->FindElement("sheep");
    ASSERT_TRUE(line);
    EXPECT_FALSE(ui::Element::Part<Button>(*line->m_AcceptGiftsButton).IsInteractable());
    driver.Wait(1);
    EXPECT_EQ(Wood(), before + 3);
    EXPECT_FALSE(driver.Sees("sheep/Accept"));
    EXPECT_EQ(Mailbox().GetTotalGiftCount(kSheep), 0);
    CloseMailbox();

    driver.Relaunch(1);
    WaitForTheValley();
    EXPECT_EQ(Wood(), before + 3);
    EXPECT_EQ(Mailbox().GetTotalGiftCount(kSheep), 0) << "accepted for good";

    // The other answers come; then, while the mailbox is open, the request runs out, and the wood may be
    // asked for again there and then.
    driver.Skip(3000);
    driver.Wait(2);
    OpenMailbox();
    driver.Tap("OpenGifts");
    driver.Wait(0.5);
    EXPECT_FALSE(driver.Sees("ra_wood/Ask"));
    driver.Skip(MailboxService::C_REQUEST_TIMEOUT);
    driver.Wait(2);
    EXPECT_TRUE(driver.Sees("ra_wood/Ask"));
    EXPECT_FALSE(driver.Sees("Requested_ra_wood"));
}

TEST_F(MailboxPlayTest, TwoLinesAcceptedTogetherFoldAwayBeforeTheListChanges) {
    Driver& driver = BootWithTwoGifts();
    const int before = Wood();
    OpenMailbox();
    const MailboxDialog& dialog = *DialogManager::GetDialog<MailboxDialog>();
    ASSERT_EQ(dialog.Lines().size(), 2u);

    const Rect beaver = dialog.FindElement("beaver")->GetNode().Require<Box>().WorldRect();
    driver.Tap("beaver/Accept");
    driver.Wait(0.1);
    Shot("folding");
    // What the line brings rises from it, within the card, and not from the middle of the list.
    std::vector<const Node*> notes;
    for (const Node* child : dialog.GetNode().Children())
        if (child->Name() == "PopUp" && child->IsActiveSelf()) notes.push_back(child);
    ASSERT_EQ(notes.size(), 1u);
    const float start = notes[0]->WorldPosition().y;
    EXPECT_GE(start, beaver.min.y);
    EXPECT_LE(start, beaver.max.y);
    driver.Wait(0.05);
    driver.Tap("sheep/Accept");
    EXPECT_EQ(Wood(), before + 6) << "each is credited at its tap";
    // The first fold is over, the second is not: the list waits for it.
    driver.Wait(0.15);
    EXPECT_EQ(dialog.VisualUpdates(), 1);
    EXPECT_EQ(dialog.Lines().size(), 2u);
    driver.Wait(0.3);
    EXPECT_EQ(dialog.VisualUpdates(), 0);
    EXPECT_TRUE(dialog.Lines().empty());
    EXPECT_TRUE(driver.Sees("Empty"));
}

TEST_F(MailboxPlayTest, AFoldThatEndsWhileAnotherTabShowsLeavesTheRestOfTheGiftsForTheirTab) {
    Driver& driver = BootWithTwoGifts();
    OpenMailbox();
    driver.Tap("beaver/Accept");
    driver.Tap("Tab2");
    driver.Wait(1);
    const MailboxDialog& dialog = *DialogManager::GetDialog<MailboxDialog>();
    EXPECT_EQ(dialog.VisualUpdates(), 0);
    driver.Tap("Tab0");
    driver.Wait(0.5);
    EXPECT_TRUE(driver.Sees("sheep/Accept"));
    EXPECT_FALSE(driver.Sees("beaver/Accept"));
}

}  // namespace
}  // namespace quoffles
