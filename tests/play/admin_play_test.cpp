// The admin's tools in the running game, on a device that the backend marks as an admin's: the panel and its
// methods, the page of the backend's saves, and a valley stored on the game server by name and loaded back.

#include "economy/player/player.h"
#include "engine/platform/device.h"
#include "features/admin/admin_panel.h"
#include "features/system_dialog/system_dialog.h"
#include "features/system_dialog/system_dialog_requests.h"
#include "play/camera/area_manager.h"
#include "save/game_state/game_state_service.h"
#include "sdk/admin/admin_service.h"
#include "sdk/backend/admin_requests.h"
#include "sdk/settings/services_config.h"
#include "tests/play/boot_test.h"

namespace quoffles {
namespace {

class AdminPlayTest : public BootTest {
protected:
    AdminPlayTest() {
        options.prepare = [] { ServicesConfig::Current().adminDevices = {Service<Device>().Id()}; };
    }

    static bool Store(Driver& driver, std::string name, bool save) {
        GameStateService& state = *GameStateService::Instance();
        const StartedTask<bool> task = state.StartTask(state.AdminRemoteSaveLoad(std::move(name), save));
        driver.WaitUntil([&] { return task.IsDone(); });
        return task.Result();
    }
};

TEST_F(AdminPlayTest, TheBackendsMarkOpensThePanelWhoseMethodsRun) {
    Driver& driver = Boot();
    driver.WaitUntil([] { return AdminService::FeaturesOn(); });
    driver.WaitUntil([&] { return driver.Sees("ADM"); });
    driver.Tap("ADM");
    driver.Wait(0.5);
    EXPECT_TRUE(AdminPanel::Instance()->IsInternalPanelShown());
    Shot("panel");

    // The tab of the test methods, whose widgets are filled from what the methods report.
    driver.Tap("Test");
    driver.Wait(0.5);
    EXPECT_TRUE(driver.Sees("TestBool2"));
    driver.Tap("TestStr1");
    Shot("test-tab");
    driver.Resize({960, 540});
    driver.Wait(1);
    Shot("test-tab-side");
    driver.Resize({540, 960});

    // The backend's page lists what is kept there. This game keeps no save in the SDK's store, so there is
    // nothing to store from it or load into it.
    bool stored = false;
    Corvane::Server::Instance()->AdminRequests()->SaveSave("spring", "all sown", Bytes("abc"),
                                                           [&] { stored = true; });
    driver.WaitUntil([&] { return stored; });
    driver.Tap("Saves");
    driver.WaitUntil([&] { return driver.Sees("Save 0"); });
    EXPECT_TRUE(AdminPanel::Instance()->IsSaveLoadPanelShown());
    Shot("saves");
    driver.Tap("Save 0");
    driver.Wait(1);
    EXPECT_TRUE(AdminPanel::Instance()->IsInternalPanelShown());
    driver.Tap("X");
    driver.Wait(0.5);
    EXPECT_FALSE(AdminPanel::Instance()->IsInternalPanelShown());
}

TEST_F(AdminPlayTest, AValleyStoredByNameComesBackAfterARestart) {
    Driver& driver = Boot();
    driver.WaitUntil([] { return AdminService::FeaturesOn(); });
    const int coins = Player::Instance()->Coins().Value();
    EXPECT_TRUE(Store(driver, "before the fair", true));

    Player::Instance()->Coins().Set(coins + 500);
    driver.Wait(1);
    EXPECT_FALSE(Store(driver, "never stored", false));
    const Handle<GameStateService> before = GameStateService::Instance();
    EXPECT_TRUE(Store(driver, "before the fair", false));
    driver.WaitUntil([&] { return !before; });
    WaitForTheValley();
    EXPECT_EQ(Player::Instance()->Coins().Value(), coins);
}

TEST_F(AdminPlayTest, AResetOfThePlayerForgetsTheBoardViewAndStartsTheValleyAfresh) {
    Driver& driver = Boot();
    driver.WaitUntil([] { return AdminService::FeaturesOn(); });
    Player::Instance()->Coins().Set(777);
    DialogManager::Open(ShowSystemDialog{});
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<ShowSystemDialog>(); });
    const Handle<AreaManager> view = AreaManager::Instance();
    ASSERT_NE(view->Culling()->Root(), nullptr);

    DialogManager::GetDialog<SystemDialog>()->ResetPlayer();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Culling()->Root(), nullptr) << "the culling nodes of the old valley are forgotten";
    driver.WaitUntil([&] { return !view; });
    WaitForTheValley();
    EXPECT_NE(Player::Instance()->Coins().Value(), 777);
    EXPECT_NE(AreaManager::Instance()->Culling()->Root(), nullptr);
}

}  // namespace
}  // namespace quoffles
