// Links of the game's own scheme in the running game: the launch link and later ones wait for the own valley,
// the bank opens from one, a link that is not written exactly as the game's does nothing, the
// latest link wins, and the mailbox's links wait for nothing once they have found no mailbox.

#include "board/path/walk_ports.h"
#include "engine/platform/app_links.h"
#include "features/bank/bank_dialog.h"
#include "features/bee_garden/bee_dialog.h"
#include "features/deep_links/deep_link_manager.h"
#include "features/mailbox/mailbox_dialog.h"
#include "objects/buildings/building.h"
#include "quests/help/help_requests.h"
#include "sdk/analytics/analytics_log.h"
#include "tests/play/boot_test.h"

namespace quoffles {
namespace {

class DeepLinksPlayTest : public BootTest {
protected:
    DeepLinksPlayTest() {
        options.launch.size = {540, 960};
        options.prepare = [this] {
            Service<AnalyticsLog>().evAdded.Connect(*this, [this](const AnalyticsRecord& record) {
                if (record.type != AnalyticsRecord::Type::Event || record.name != "OpenBank") return;
                for (const auto& [key, value] : record.values) {
                    if (const auto* text = std::get_if<std::string>(&value); key == "from" && text)
                        openedFrom.push_back(*text);
                }
            });
        };
    }

    static bool BankOpen() { return DialogManager::IsDialogOpen<BankDialog>(); }
    static DeepLinkManager& Links() {
        for (const Node* root : Service<Scenes>().Roots()) {
            const auto found = root->FindAllInChildren<DeepLinkManager>(Search::All);
            if (!found.empty()) return *found.front();
        }
        throw std::logic_error("no DeepLinkManager");
    }
    void Restart() {
        Service<Scenes>().LoadSingle(SceneDirector::SCENE_RESTART);
        GetDriver().RunFrames();
    }

    std::vector<std::string> openedFrom;
    static void Activate(std::string_view url) { ASSERT_TRUE(Service<AppLinks>().Activate(url)); }
};

TEST_F(DeepLinksPlayTest, TheLaunchLinkOpensTheBankThreeSecondsAfterTheValleyAndOnlyOnce) {
    options.launch.link = "quoffly://bank";
    // The opening's stories come over the bank; the back key would close that instead.
    closesStories = false;
    Driver& driver = Boot();
    driver.WaitUntil(BankOpen, 5);
    EXPECT_THAT(openedFrom, testing::ElementsAre("DeepLink"));
    Shot("bank");
    driver.Wait(5);
    EXPECT_THAT(openedFrom, testing::ElementsAre("DeepLink")) << "once";
    while (DialogManager::Instance()->HasOpenedDialogs()) {
        driver.Back();
        driver.Wait(1);
    }

    // A restart of the game in the same run does not follow the launch link again.
    Restart();
    WaitForTheValley();
    driver.Wait(4);
    EXPECT_FALSE(BankOpen());
    EXPECT_THAT(openedFrom, testing::ElementsAre("DeepLink"));
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

TEST_F(DeepLinksPlayTest, OnlyTheGamesOwnLinksActAndTheLatestWins) {
    Driver& driver = Boot();
    driver.Wait(1);
    for (const char* url : {"quoffly://Bank", "quoffly://bank/", "quoffly://tailor", "https://bank"}) {
        Activate(url);
        driver.Wait(3.5);
        EXPECT_FALSE(DialogManager::Instance()->HasOpenedDialogs()) << url;
    }

    // The news link's parameter is the text up to a second "?"; without a finished mailbox it opens nothing
    // and is not tried again.
    Activate("quoffly://news?a?b");
    EXPECT_EQ(Links().DeepLink(), "quoffly://news");
    EXPECT_EQ(Links().Param(), "a");
    driver.Wait(1.5);
    EXPECT_FALSE(Links().IsWaiting());
    EXPECT_FALSE(DialogManager::IsDialogOpen<MailboxDialog>());

    // A bank link that an empty one cancels, and one that a newer link replaces.
    Activate("quoffly://bank");
    Activate("");
    driver.Wait(4);
    EXPECT_FALSE(BankOpen());
    Activate("quoffly://bank");
    driver.Wait(1.5);
    Activate("quoffly://mailbox");
    driver.Wait(4);
    EXPECT_FALSE(BankOpen());
    EXPECT_EQ(Links().DeepLink(), "quoffly://mailbox");
    EXPECT_EQ(Links().Param(), std::nullopt);
    EXPECT_FALSE(DialogManager::IsDialogOpen<MailboxDialog>());

    // Once the mailbox stands, its links open it on their tab, and turn an open one to it.
    Board* board = Port<LoadedBoard>::Get()->GetLoadedBoard();
    for (Building& building : board->GetBoardObjectsOf<Building>()) {
        if (building.Kind() == "bl_mailbox") building.ChangeState(Building::State::FINISHED, true);
    }
    Activate("quoffly://mailbox");
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<MailboxDialog>(); }, 3);
    EXPECT_EQ(DialogManager::GetDialog<MailboxDialog>()->PanelType(), MailboxTab::GIFTS);
    Activate("quoffly://news");
    driver.Wait(1.5);
    EXPECT_EQ(DialogManager::GetDialog<MailboxDialog>()->PanelType(), MailboxTab::NEWS);
    Shot("news");
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

TEST_F(DeepLinksPlayTest, TheBeeLinkLeadsToTheSeasonsTrackWhicheverTabWasOpenLast) {
    Driver& driver = Boot();
    Board* board = Port<LoadedBoard>::Get()->GetLoadedBoard();
    for (Building& building : board->GetBoardObjectsOf<Building>()) {
        if (building.Kind() == "bl_bee_garden") building.ChangeState(Building::State::FINISHED, true);
    }
    using BeeInterface::BeeDialog;
    DialogManager::Preset(PresetBeeGarden{BeeTab::Orders});
    Activate("quoffly://bee");
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<BeeDialog>(); }, 3);
    EXPECT_EQ(DialogManager::GetDialog<BeeDialog>()->OpenTab(), BeeTab::Rewards);
    Shot("bee");
    EXPECT_THAT(driver.TakeUncaught(), testing::IsEmpty());
}

}  // namespace
}  // namespace quoffles
