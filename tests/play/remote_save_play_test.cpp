// A valley follows its player to another device: two data folders, one stand-in server program over real
// HTTP and one sign-in. The second device finds the first one's valley, and both ways out end right, also
// when the server stalls or dies at each step.

#include <csignal>

#include "core/data/data_registry.h"
#include "core/data/progression/promotions.h"
#include "core/identity/auth_info.h"
#include "economy/player/player.h"
#include "engine/base/text.h"
#include "engine/platform/simulated_device.h"
#include "features/remote_save/previous_valley_dialog.h"
#include "save/container/transaction.h"
#include "save/game_state/game_state_service.h"
#include "save/remote/connection_links.h"
#include "sdk/lang/lang.h"
#include "tests/play/boot_test.h"
#include "tests/play/child_process.h"
#include "ui/dialogs/screen_lock_dialog.h"

namespace quoffles {
namespace {

constexpr std::string_view kFound = "Another valley of yours";

class RemoteSavePlayTest : public BootTest {
protected:
    RemoteSavePlayTest() {
        options.launch.size = {540, 960};
        options.launch.dataDir = folder.Path("second");
        // Every simulated device has one id unless told otherwise, and the first keeps that.
        options.prepare = [] { dynamic_cast<SimulatedDevice&>(Service<Device>()).id = "second-device"; };
    }

    // A stopped program would not hear the end of the test.
    ~RemoteSavePlayTest() override {
        if (m_Server && m_Server->IsRunning()) Signal(SIGCONT);
    }

    /// The server program, and the configuration that both devices share: its address and one player
    /// signed in to the game services.
    void StartServer() {
        m_Server.emplace(std::vector<std::string>{ProgramPath("quoffles-server"), "--port", "0", "--data-dir",
                                                  folder.Path("server")});
        ASSERT_TRUE(Eventually([&] { return m_Server->Output().ends_with('\n'); })) << m_Server->Errors();
        const std::string said = m_Server->Output();
        const std::string url(Trim(Split(said, " ").back()));
        options.launch.configFile = folder.Put(
            "services.json", R"({"game_server_url": ")" + url +
                                 R"(", "game_services_id": "g-ann", "game_services_name": "Ann"})");
    }

    void Signal(int signal) { m_Server->Signal(signal); }

    /// The first device plays long enough for its valley to reach the server, and quits. What it prints
    /// after `script`.
    std::string RunFirstDevice(const std::string& script = "wait 200\n") const {
        ChildProcess program({"-u", "DISPLAY", "-u", "SDL_VIDEODRIVER", "-u", "SPDLOG_LEVEL",
                              "XDG_DATA_HOME=" + folder.Path("home"), "ASAN_OPTIONS=detect_leaks=0",
                              ProgramPath("quoffles-drive"), "--size", "540x960", "--data-dir",
                              folder.Path("first"), "--config", options.launch.configFile, "-"},
                             script);
        EXPECT_EQ(program.ExitCode(), 0) << program.Errors();
        return program.Output();
    }

    static bool Locked() {
        const auto lock = DialogManager::GetDialog<ScreenLockDialog>();
        return lock && lock->IsOpen();
    }
    static bool Asked() { return DialogManager::IsDialogOpen<PreviousValleyDialog>(); }

    /// The server stops answering, and the game waits for no exchange between its frames.
    void Stall() {
        GetDriver().SetWaitsForBackgroundWork(false);
        Signal(SIGSTOP);
    }
    void Unstall() {
        Signal(SIGCONT);
        GetDriver().SetWaitsForBackgroundWork(true);
    }

    /// A resume of the own valley checks the farm again.
    void PauseAndResume() {
        GetDriver().Pause();
        GetDriver().Resume();
    }

    /// Starts while the server is stalled, so that the stories told on arrival are closed before any find
    /// can come, and gets it going again.
    Driver& BootUnasked() {
        Launch();
        Stall();
        Driver& driver = WaitForTheValley();
        driver.Wait(3);
        EXPECT_FALSE(Asked());
        Unstall();
        return driver;
    }

    /// A restart is under way, and then the valley is there again.
    void WaitForTheRestart() {
        Driver& driver = GetDriver();
        driver.WaitUntil([] { return !Service<Scenes>().IsLoaded(SceneDirector::SCENE_GAME); }, 10);
        WaitForTheValley();
    }

    /// The player is told that the answer did not go through, and closes the message.
    void TellsOfTheFailure(std::string_view text) {
        Driver& driver = GetDriver();
        driver.WaitUntil([&] { return driver.Sees(Lang::GetString(text)); }, 10);
        driver.Wait(1);
        Shot("told");
        driver.Tap("OK");
        driver.Wait(1);
    }

    /// Waits for the find, and taps one of its buttons.
    void Choose(std::string_view button) {
        Driver& driver = GetDriver();
        driver.WaitUntil(Asked);
        driver.Wait(1);
        driver.Tap(button);
    }

    std::optional<ChildProcess> m_Server;
};

TEST_F(RemoteSavePlayTest, TheSecondDeviceSwitchesToTheFirstOnesValleyOnceTheServerAnswers) {
    StartServer();
    RunFirstDevice();

    // The server stalls as the second device asks for its farm: it plays on, and asks again on a resume.
    Driver& driver = BootUnasked();
    std::string foundId;
    Port<FarmCheck>::Get()->evPreviousValleyFound().Connect(
        *this, [&](const PreviousValley& valley) { foundId = valley.farmId; });
    PauseAndResume();
    driver.WaitUntil(Asked);
    EXPECT_FALSE(foundId.empty());
    Shot("found");
    // Both valleys began alike, and what this device does meanwhile is lost by the switch.
    const int foundCoins = Player::Instance()->Coins().Value();
    Player::Instance()->Coins().Set(foundCoins + 777);

    // The server stalls as the found farm is bound to this device: nothing changes, and the screen is free.
    Stall();
    Choose("Switch");
    driver.Wait(0.5);
    EXPECT_TRUE(Locked());
    driver.WaitUntil([] { return !Locked(); }, 10);
    EXPECT_EQ(AuthInfo::Load().farmId, "");
    EXPECT_TRUE(GameStateService::Instance()->SaveEnabled);
    TellsOfTheFailure("previous_valley_switch_failed");
    Unstall();

    // Then it answers: the found valley comes after a restart, under its own id.
    PauseAndResume();
    Choose("Switch");
    WaitForTheRestart();
    driver.Wait(2);
    EXPECT_EQ(AuthInfo::Load().farmId, foundId);
    EXPECT_EQ(Player::Instance()->Coins().Value(), foundCoins);
    EXPECT_FALSE(Asked());
    // Saving goes on in the found valley.
    EXPECT_TRUE(FS::Transaction::IsOpen());
    Player::Instance()->Coins().Set(foundCoins + 1);

    // Both devices now play the one farm, and neither is asked again.
    const std::string farmId = AuthInfo::Load().farmId;
    driver.Relaunch(10);
    WaitForTheValley();
    driver.Wait(3);
    EXPECT_FALSE(Asked());
    EXPECT_EQ(AuthInfo::Load().farmId, farmId);
    EXPECT_EQ(Player::Instance()->Coins().Value(), foundCoins + 1);
}

TEST_F(RemoteSavePlayTest, KeepingOverwritesTheServersCopyWhichTheFirstDeviceThenFinds) {
    StartServer();
    RunFirstDevice();
    Driver& driver = BootUnasked();
    PauseAndResume();
    // What a level needs is the next level's threshold, and at the top the top one's.
    const auto levels = DataRegistry::Get<Data::Promotions>().Items();
    EXPECT_EQ(PreviousValleyDialog::RequiredExperienceText(1), "/" + std::to_string(levels[1].experience));
    EXPECT_EQ(PreviousValleyDialog::RequiredExperienceText(levels.back().level),
              "/" + std::to_string(levels.back().experience));

    // The server stalls as the valley is kept: nothing is lost, and the question comes again.
    Choose("Keep");
    driver.Wait(1);
    Stall();
    driver.Tap("OK");
    driver.WaitUntil([] { return !Locked() && !Asked(); }, 10);
    EXPECT_EQ(AuthInfo::Load().farmId, "");
    EXPECT_EQ(ConnectionLinks::Status(), ConnectionLinks::StatusLink::StatusError);
    TellsOfTheFailure("previous_valley_keep_failed");
    Unstall();
    PauseAndResume();

    // Keep, No: the question stays. Keep, OK: this valley becomes the account's farm.
    Choose("Keep");
    driver.Wait(1);
    driver.Tap("No");
    driver.Wait(1);
    EXPECT_TRUE(Asked());
    driver.Tap("Keep");
    driver.Wait(1);
    driver.Tap("OK");
    driver.WaitUntil([] { return !Locked() && !Asked(); }, 10);
    EXPECT_FALSE(AuthInfo::Load().farmId.empty());
    driver.Close();

    // The first device finds this valley in its turn.
    EXPECT_THAT(RunFirstDevice("wait 8\ndump\n"), testing::HasSubstr(std::string(kFound)));
}

TEST_F(RemoteSavePlayTest, AServerThatDiesLeavesEachDeviceWithItsOwnValley) {
    StartServer();
    RunFirstDevice();
    Driver& driver = BootUnasked();
    PauseAndResume();
    driver.WaitUntil(Asked);
    const int coins = Player::Instance()->Coins().Value() + 5;
    Player::Instance()->Coins().Set(coins);

    // It dies as the found farm is bound: no switch.
    Signal(SIGKILL);
    EXPECT_EQ(m_Server->ExitCode(), 128 + SIGKILL);
    Choose("Switch");
    driver.WaitUntil([] { return !Locked(); }, 10);
    driver.Wait(1);
    EXPECT_EQ(AuthInfo::Load().farmId, "");
    EXPECT_EQ(Player::Instance()->Coins().Value(), coins);
    TellsOfTheFailure("previous_valley_switch_failed");

    // The next checks fail in silence, and the valley on this device goes on.
    PauseAndResume();
    driver.Wait(3);
    EXPECT_FALSE(Asked());
    driver.Relaunch(10);
    WaitForTheValley();
    driver.Wait(3);
    EXPECT_FALSE(Asked());
    EXPECT_EQ(Player::Instance()->Coins().Value(), coins);

    // Back on the same database, it finds the first device's valley again, and dies as this one is kept:
    // this valley goes on, still without a farm of its own.
    StartServer();
    driver.Relaunch(10);
    WaitForTheValley();
    driver.WaitUntil(Asked);
    Signal(SIGKILL);
    Choose("Keep");
    driver.Wait(1);
    driver.Tap("OK");
    driver.WaitUntil([] { return !Locked() && !Asked(); }, 10);
    EXPECT_EQ(AuthInfo::Load().farmId, "");
    EXPECT_EQ(ConnectionLinks::Status(), ConnectionLinks::StatusLink::StatusError);
    driver.Relaunch(10);
    WaitForTheValley();
    EXPECT_EQ(Player::Instance()->Coins().Value(), coins);
}

}  // namespace
}  // namespace quoffles
