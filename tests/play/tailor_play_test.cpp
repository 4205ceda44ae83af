// The tailor's competition by taps: the repaired cottage opens its dialog, which joins a competition of the
// stand-in server; an order is sent, a chest bought and opened, every tab is looked at upright and on its
// side, and the game's link opens the dialog again.

#include "board/grid/board.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "engine/platform/app_links.h"
#include "engine/runtime/service.h"
#include "features/production/workshop_dialog.h"
#include "features/tailor/tailor_dialog.h"
#include "objects/buildings/building.h"
#include "play/level/import_level.h"
#include "quests/help/help_requests.h"
#include "tests/driver/object_taps.h"
#include "tests/play/boot_test.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/tabs.h"

namespace quoffles {
namespace {

using TailorCompetitions::TailorCompetitionDialog;
using TailorCompetitions::TailorCompetitionsService;
using Content = TailorCompetitions::TailorCompetitionCurrentContent;

// One long round works the dialog by taps and reads the outcome from the competitions service, the
// player's counters and the dialog's current content. The helpers put goods straight into the
// player and bring the cottage from a ruin to a finished building through the workshop. The steps
// lean on one another: the cottage must be finished before its tap opens the competition, an order
// must be gone before the fifth card is a free slot, and the chest must be bought before its panel
// takes taps.
class TailorPlayTest : public BootTest {
protected:
    // Set in the constructor, so the size is in the options before the test calls Boot().
    // ShotBothWays returns to this same size.
    TailorPlayTest() { options.launch.size = {540, 960}; }

    // Searches the loaded board anew on each call, by the object's id. The workshop's card for the
    // same building goes by bl_hat_maker instead.
    static Building* Cottage() {
        return ImportLevel::Instance()->GetLoadedBoard()->GetBoardObjectOf<Building>(
            [](const Building& building) { return building.Id() == "hat_maker"; });
    }

    // Dereferences the dialog found, so it is for use only while the competition is open; the test
    // waits for that first.
    static TailorCompetitionDialog& Dialog() { return *DialogManager::GetDialog<TailorCompetitionDialog>(); }

    // Adds to what is held: with 30 coins, giving 500 sets 530. Coins and rag have counters of
    // their own, and any other kind goes to the storage.
    static void Give(std::string_view kind, int count) {
        Player& player = *Player::Instance();
        if (kind == Kinds::kCoins) return player.Coins().Set(player.Coins().Value() + count);
        if (kind == Kinds::kRag) return player.Rag().Set(player.Rag().Value() + count);
        player.GetStorage().AddValue(kind, count);
    }

    void Repair(Driver& driver) {
        Give("ra_wood", 10);
        Give("ra_bark", 10);
        Give(Kinds::kCoins, 500);
        // Names the card whose button is tapped below, and comes before the tap that opens the
        // workshop.
        DialogManager::Preset(PresetWorkshop{"bl_hat_maker"});
        TapObject(driver, *Cottage());
        driver.WaitUntil([] { return DialogManager::IsDialogOpen<WorkshopDialog>(); });
        driver.Wait(1);
        driver.Tap("bl_hat_maker/Row/Action");
        driver.WaitUntil([] { return !DialogManager::IsDialogOpen<WorkshopDialog>(); });
        const auto done = [] { return Cottage()->GetState() == Building::State::FINISHED; };
        // The state is checked before each tap because a tap on the finished cottage opens the
        // competition instead. Twenty taps at most, 2.5 seconds apart, keep a stuck repair from
        // looping forever.
        for (int tap = 0; tap < 20 && !done(); ++tap) {
            CloseLevelUp();
            TapObject(driver, *Cottage());
            driver.Wait(2.5);
        }
        driver.WaitUntil(done);
        CloseLevelUp();
    }

    // The name "orders" gives the shots "orders" and "orders_side". The window is turned upright
    // again at the end, since the taps that follow are made in that layout.
    void ShotBothWays(Driver& driver, const std::string& name) {
        Shot(name);
        driver.Resize({960, 540});
        driver.Wait(0.5);
        Shot(name + "_side");
        driver.Resize({540, 960});
        driver.Wait(0.5);
    }
};

TEST_F(TailorPlayTest, TheRepairedCottageJoinsACompetitionSendsAnOrderAndOpensAChest) {
    Driver& driver = Boot();
    ASSERT_EQ(Cottage()->GetState(), Building::State::RUINS);
    EXPECT_FALSE(driver.Sees("TailorCompetition")) << "no button for a ruin";
    Repair(driver);
    driver.Wait(1);
    Shot("cottage");

    TapObject(driver, *Cottage());
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<TailorCompetitionDialog>(); });
    const TailorCompetitionsService& service = *TailorCompetitionsService::Instance();
    // Both flags have to be down: looking at the wait alone could pass while the init is still
    // needed.
    driver.WaitUntil([&] { return !service.NeedNetworkingInit() && !service.WaitNetworkingInit(); });
    driver.Wait(1);
    ASSERT_TRUE(service.HaveCompetitionData());
    EXPECT_EQ(service.orders().size(), 5u);
    EXPECT_EQ(Dialog().currentContent(), Content::OrdersTab);
    ShotBothWays(driver, "orders");

    // Hand in the first order's goods.
    const TailorCompetitions::TailorOrder order = service.orders().front();
    for (const NKind& item : order.items()) Give(item.kind, item.count);
    // The goods were given past the dialog, so the tab is refreshed before its button is tapped.
    Dialog().Orders().UpdateContext();
    driver.Tap("SendOrder");
    driver.Wait(1);
    EXPECT_EQ(service.orders().size(), 4u);
    EXPECT_GT(Player::Instance()->GetStorage().GetValue("Yarn"), 0);
    // The slot after the last order counts down to the next one.
    driver.Tap("OrderCard4");
    driver.Wait(0.5);
    // Cards count from zero: the four orders left fill cards 0 to 3, so card 4 has no order behind
    // it.
    EXPECT_EQ(Dialog().Orders().currentTailorOrder(), nullptr);
    ShotBothWays(driver, "next_order");

    driver.Tap("tailor_tab_chest");
    driver.Wait(1);
    ShotBothWays(driver, "chest");
    Give(Kinds::kRag, 100);
    Dialog().Chest().UpdateContext();
    driver.Tap("BuyForRag");
    driver.Wait(1);
    ASSERT_EQ(Dialog().currentContent(), Content::OpenChestPanel);
    for (int i = 0; i < 5; ++i) {
        driver.Tap("ChestButton");
        driver.Wait(0.8);
    }
    ShotBothWays(driver, "opened");
    driver.Tap("ClosePanel");
    driver.Wait(1);
    // Closing the panel leads to the orders, not back to the chest tab where the purchase was
    // made.
    EXPECT_EQ(Dialog().currentContent(), Content::OrdersTab);

    driver.Tap("tailor_tab_group");
    driver.Wait(1);
    EXPECT_EQ(Dialog().currentContent(), Content::GroupTab);
    ShotBothWays(driver, "group");
    driver.Tap("tailor_tab_global");
    driver.Wait(2);
    ShotBothWays(driver, "global");
    driver.Tap("tailor_tab_wardrobe");
    driver.Wait(1);
    ShotBothWays(driver, "wardrobe");
    driver.Back();
    driver.Wait(1);
    // Has to hold before the link is tried, or the last wait would end at once on the dialog still
    // open.
    EXPECT_FALSE(DialogManager::IsDialogOpen<TailorCompetitionDialog>());
    Shot("hud");

    // The game's own link leads to the repaired cottage's competition.
    ASSERT_TRUE(Service<AppLinks>().Activate("quoffly://tailor"));
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<TailorCompetitionDialog>(); });
}

}  // namespace
}  // namespace quoffles
