// The bee garden by taps: its ruin is repaired through the workshop, the finished garden opens its dialog
// on the season's rewards, and from there the pass, the day's list and the travels; a long travel sent off
// comes home after a quit and a relaunch and shows its five rewards one by one.

#include "board/grid/board.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "engine/platform/device.h"
#include "features/bee_garden/bee_dialog.h"
#include "features/bee_garden/bee_service.h"
#include "features/production/workshop_dialog.h"
#include "objects/buildings/building.h"
#include "play/level/import_level.h"
#include "quests/help/help_requests.h"
#include "sdk/admin/admin_service.h"
#include "sdk/settings/services_config.h"
#include "tests/driver/object_taps.h"
#include "tests/play/boot_test.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

using BeeInterface::BeeDialog;

class BeeGardenPlayTest : public BootTest {
protected:
    BeeGardenPlayTest() { options.launch.size = {540, 960}; }

    static Building* Garden() {
        return ImportLevel::Instance()->GetLoadedBoard()->GetBoardObjectOf<Building>(
            [](const Building& building) { return building.Id() == "bee_garden"; });
    }

    static BeeDialog& Dialog() { return *DialogManager::GetDialog<BeeDialog>(); }

    static void Give(std::string_view kind, int count) {
        Player& player = *Player::Instance();
        if (kind == Kinds::kCoins) return player.Coins().Set(player.Coins().Value() + count);
        player.GetStorage().AddValue(kind, count);
    }

    void OpenGarden(Driver& driver) {
        TapObject(driver, *Garden());
        driver.WaitUntil([] { return DialogManager::IsDialogOpen<BeeDialog>(); });
        driver.Wait(1);
    }

    /// Repairs the ruin through the workshop and taps the hedgehog through each step.
    void Repair(Driver& driver) {
        Give("ra_wood", 10);
        Give("ra_stone", 10);
        Give(Kinds::kCoins, 500);
        // As the bees' quest help leads there: the workshop opens on the garden's card.
        DialogManager::Preset(PresetWorkshop{"bl_bee_garden"});
        TapObject(driver, *Garden());
        driver.WaitUntil([] { return DialogManager::IsDialogOpen<WorkshopDialog>(); });
        driver.Wait(1);
        Shot("workshop");
        driver.Tap("bl_bee_garden/Row/Action");
        driver.WaitUntil([] { return !DialogManager::IsDialogOpen<WorkshopDialog>(); });
        const auto done = [] { return Garden()->GetState() == Building::State::FINISHED; };
        for (int tap = 0; tap < 20 && !done(); ++tap) {
            CloseLevelUp();
            TapObject(driver, *Garden());
            driver.Wait(2.5);
        }
        driver.WaitUntil(done);
        CloseLevelUp();
    }
};

TEST_F(BeeGardenPlayTest, ARepairedGardenStartsItsSeasonAndItsDialogLeadsThroughTheTabs) {
    Driver& driver = Boot();
    ASSERT_EQ(Garden()->GetState(), Building::State::RUINS);
    EXPECT_FALSE(BeeService::Instance()->CurrentSeason());
    Repair(driver);
    driver.Wait(2);
    Shot("garden");

    // A new garden at level 0 runs the player's own zero season.
    const BeeService& bees = *BeeService::Instance();
    ASSERT_TRUE(bees.CurrentSeason());
    EXPECT_TRUE(bees.ZeroSeason());
    EXPECT_EQ(bees.TargetActions().size(), 3u);

    OpenGarden(driver);
    EXPECT_EQ(Dialog().GetCurrentTabEnum(), BeeTab::Rewards);
    EXPECT_FALSE(Dialog().IsTabShown(BeeTab::Orders)) << "the orders open at level 2";
    ASSERT_FALSE(Dialog().RewardItems().empty());
    Shot("rewards");

    driver.Tap("bee_tab_list");
    driver.Wait(1);
    EXPECT_EQ(Dialog().GetCurrentTabEnum(), BeeTab::List);
    Shot("list");

    driver.Tap("bee_tab_pass");
    driver.Wait(1);
    Shot("pass");
    Player::Instance()->AddResources(NKind(Kinds::kGold, 500), Visualize::No, {.Action = "test"});
    driver.Tap("BuyForGold");
    driver.Wait(1);
    EXPECT_TRUE(bees.IsPassPurchased());
    EXPECT_EQ(Dialog().GetCurrentTabEnum(), BeeTab::Rewards) << "a bought pass shows the rewards";
    EXPECT_FALSE(Dialog().IsTabShown(BeeTab::Pass));

    // At level 0 the travels ask for the garden's first upgrade.
    driver.Tap("bee_tab_travel");
    driver.Wait(1);
    Shot("travel");
    driver.Resize({960, 540});
    driver.Wait(1);
    Shot("travel-side");
    EXPECT_EQ(Dialog().GetCurrentTabEnum(), BeeTab::Travel) << "a turn keeps the open tab";
    driver.Back();
    driver.WaitUntil([] { return !DialogManager::IsDialogOpen<BeeDialog>(); });

    // Reopened, it shows the tab that the player chose last.
    OpenGarden(driver);
    EXPECT_EQ(Dialog().GetCurrentTabEnum(), BeeTab::Travel);
}

TEST_F(BeeGardenPlayTest, ALongTravelComesHomeAfterARelaunchAndItsRewardsAreRevealedOneByOne) {
    Driver& driver = Boot();
    Repair(driver);
    // Raised a level, as the workshop does.
    Garden()->SetBuildingLevel(1);
    Garden()->SetDirty(DirtyFlags::MODIFIED);
    Garden()->ChangeState(Building::State::FINISHED, true);
    Player::Instance()->Kcal().Set(100);
    OpenGarden(driver);
    driver.Tap("bee_tab_travel");
    driver.Wait(1);
    Shot("travels");
    driver.Tap("Travel1");
    driver.Wait(1);
    ASSERT_TRUE(BeeService::Instance()->IsTraveling());
    EXPECT_EQ(Player::Instance()->Kcal().Value(), 90);
    Shot("travelling");

    driver.Relaunch(5 * 3600);
    WaitForTheValley();
    OpenGarden(driver);
    driver.Tap("bee_tab_travel");
    driver.Wait(1);
    Shot("home");
    ASSERT_TRUE(BeeService::Instance()->IsTraveling());
    driver.Tap("Travel1");
    driver.Wait(1);
    EXPECT_FALSE(BeeService::Instance()->IsTraveling());
    EXPECT_TRUE(Dialog().IsLocked());
    for (int i = 0; i < BeeDialog::MAX_REWARDS; ++i) {
        driver.Tap("Claim");
        driver.Wait(0.7);
    }
    EXPECT_EQ(Dialog().ClaimIndex(), BeeDialog::MAX_REWARDS);
    Shot("claimed");
    driver.Tap("CloseClaim");
    driver.Wait(1);
    EXPECT_FALSE(Dialog().IsLocked());
}

TEST_F(BeeGardenPlayTest, AnAdminIsGivenWhatTheChosenOrderAsksFor) {
    options.prepare = [] { ServicesConfig::Current().adminDevices = {Service<Device>().Id()}; };
    Driver& driver = Boot();
    Repair(driver);
    Player::Instance()->SetLevel(2);
    CloseLevelUp();
    driver.WaitUntil([] { return AdminService::FeaturesOn(); });
    OpenGarden(driver);
    driver.Tap("bee_tab_orders");
    driver.Wait(1);
    const BeeService::BeeOrderSD* order = Dialog().CurOrder();
    ASSERT_TRUE(order);
    const std::vector<NKind> asked = order->required;
    ASSERT_FALSE(asked.empty());
    driver.Tap("AdminBtAdd");
    driver.Wait(1);
    for (const NKind& item : asked) {
        EXPECT_GE(Player::Instance()->GetStorage().GetValue(item.kind, 0), item.count) << item.kind;
    }
    Shot("orders-admin");
}

}  // namespace
}  // namespace quoffles
