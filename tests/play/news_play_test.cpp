// The news in the running game: once the mailbox stands, the valley opens it on its news by itself while
// some news is unseen, the player steps to the newest item and buys its offer, whose tile goes straight onto
// the board, and a seen news item opens nothing again.

#include "board/grid/board.h"
#include "board/path/walk_ports.h"
#include "economy/player/player.h"
#include "features/mailbox/mailbox_dialog.h"
#include "features/news/news_offer_dialog.h"
#include "features/news/news_panel.h"
#include "objects/buildings/building.h"
#include "play/modes/mode_manager.h"
#include "sdk/lang/lang.h"
#include "tests/play/boot_test.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

class NewsPlayTest : public BootTest {
protected:
    static void FinishMailbox() {
        Board* board = Port<LoadedBoard>::Get()->GetLoadedBoard();
        for (Building& building : board->GetBoardObjectsOf<Building>()) {
            if (building.Kind() == "bl_mailbox") building.ChangeState(Building::State::FINISHED, true);
        }
    }

    static int Held(std::string_view kind) { return Player::Instance()->GetStorage().GetValue(kind); }
};

TEST_F(NewsPlayTest, UnseenNewsOpensTheMailboxOnItsOwnAndTheNewestOfferIsBoughtThere) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    driver.Wait(2);
    EXPECT_FALSE(DialogManager::IsDialogOpen<MailboxDialog>()) << "without a mailbox there is no news";
    FinishMailbox();
    Player::Instance()->AddResources(NKind{"Gold", 100}, Visualize::No,
                                     Player::GoldLoggerContext{.Action = "test"});
    // The repair reaches the save with the frame's changes.
    driver.Wait(1);
    driver.Relaunch();
    WaitForTheValley();
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<MailboxDialog>(); });
    driver.Wait(1);
    // The oldest unseen item comes first; the newest, with its offer, is one step on.
    ASSERT_TRUE(driver.Sees(Lang::GetString("ns_valley_gazette")));
    EXPECT_FALSE(driver.Sees("OfferBuy"));
    Shot("first");
    driver.Tap("Next");
    driver.Wait(0.5);
    EXPECT_TRUE(driver.Sees("OfferBuy"));
    Shot("offer");
    driver.Resize({960, 540});
    driver.Wait(0.5);
    EXPECT_TRUE(driver.Sees("OfferBuy"));
    Shot("offer-on-its-side");
    driver.Resize({540, 960});
    driver.Wait(0.5);
    driver.Tap("OfferBuy");
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<NewsOfferDialog>(); });
    driver.Wait(1);
    Shot("offer-dialog");
    const int gold = Player::Instance()->Gold().Value();
    driver.Tap("Buy/Price");
    driver.Wait(1);

    EXPECT_EQ(Player::Instance()->Gold().Value(), gold - 25);
    EXPECT_EQ(Held("news_offer_1"), 1);
    EXPECT_EQ(Held("dc_flowerpot"), 2);
    EXPECT_EQ(Held("ra_plank"), 5);
    EXPECT_FALSE(DialogManager::IsDialogOpen<MailboxDialog>()) << "the mailbox makes way for the board";
    EXPECT_EQ(ModeManager::Instance()->mode(), InteractionMode::PLACE_STORAGE_ITEM) << "the tile is placed";
    Shot("placing");

    // All news is seen now: the next start opens nothing by itself, and the offer is gone from the news.
    driver.Relaunch();
    WaitForTheValley();
    driver.Wait(2);
    EXPECT_FALSE(DialogManager::IsDialogOpen<MailboxDialog>());
    EXPECT_FALSE(MailboxDialog_NewsPanel::HasNewNews());
    EXPECT_EQ(Held("news_offer_1"), 1);
}

}  // namespace
}  // namespace quoffles
