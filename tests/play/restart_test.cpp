// What outlasts a restart of the game, a quit, and a save that fails.

#include <filesystem>
#include <optional>

#include "core/session/session_service.h"
#include "engine/platform/simulated_device.h"
#include "engine/runtime/engine.h"
#include "save/container/transaction.h"
#include "save/game_state/game_state_service.h"
#include "save/game_state/save_participants.h"
#include "save/texts/file_crypt.h"
#include "sdk/facade/corvane.h"
#include "tests/play/animals_fixture.h"
#include "tests/play/boot_test.h"
#include "ui/scenes/restart_survivor.h"

namespace quoffles {
namespace {

// Follows what is saved and what stays alive when the game restarts, quits, pauses or cannot save.
// A small note serves as the tracer: StageNote writes it through FileCrypt, the game is then
// restarted or booted again, and ReadNote shows whether it was kept. Restart only sets a restart
// going, so a test that needs the new game calls WaitForTheValley after it. Other tests spoil the
// save files on disk and look for the message and the exit code.
constexpr std::string_view kNote = "save/note.sv";

class Survivor final : public Component, public RestartSurvivor {
public:
    void OnRestart() override { ++restarts; }
    int restarts = 0;
};

class RestartTest : public BootTest {
protected:
    // A missing note reads as "", the same as an empty one, so the tests stage only texts that are
    // not empty.
    static std::string ReadNote() { return FileCrypt::Exists(kNote) ? FileCrypt::ReadAllText(kNote) : ""; }
    static void StageNote(std::string_view text) {
        ReadNote();
        FileCrypt::WriteAllText(kNote, text);
    }

    // Returns while the restart is still under way: the loading logo is showing and the valley is
    // not there yet.
    void Restart() {
        Service<Scenes>().LoadSingle(SceneDirector::SCENE_RESTART);
        GetDriver().RunFrames();
    }

    // Adds up the components under all scene roots. Something left behind by each restart would
    // make the sum grow from one to the next.
    static std::size_t CountComponents() {
        std::size_t count = 0;
        for (const Node* root : Service<Scenes>().Roots()) {
            count += root->FindAllInChildren<Component>(Search::All).size();
        }
        return count;
    }
};

TEST_F(RestartTest, ARestartCommitsRenewsTheGameAndSparesOnlyTheSurvivors) {
    // The animals' gift bubbles come by their own clocks, and would change the count.
    options.prepare = AnimalsHaveJustGiven;
    Driver& driver = Boot();
    Node& kept = Service<Scenes>().Kept();
    const Handle<Survivor> survivor = kept.AddChild("Store").Add<Survivor>();
    // Neither this node nor "Stray" is given a survivor component here, yet this one is expected
    // to outlast both restarts and "Stray" to be gone after the first.
    const Handle<Node> storeHelper = kept.AddChild("IAPUtil");
    const Handle<Node> stray = kept.AddChild("Stray");
    const Handle<Corvane> sdk = Corvane::Instance();
    // Outlines come as the objects' pictures arrive, which the first launch has yet to fetch.
    driver.Wait(1);
    // The first launch of a new game shows the opening quest's bubble, which a later one does not: the count
    // is that of the first restart.
    std::optional<std::size_t> components;

    std::vector<std::string> errors;
    Log::Stream().Connect(*survivor, [&](const LogEntry& entry) {
        if (entry.type != LogType::Info) errors.push_back(entry.message);
    });
    for (const char* note : {"one", "two"}) {
        // Taken anew in each round, because the restart destroys both objects; a handle turns
        // false once its object is gone.
        const Handle<SceneDirector> director = SceneDirector::Instance();
        const Handle<GameStateService> state = GameStateService::Instance();
        StageNote(note);
        Restart();
        EXPECT_FALSE(director || state || stray || FS::Transaction::IsOpen());
        EXPECT_TRUE(driver.Sees("loading_logo"));

        WaitForTheValley();
        driver.Wait(1);
        EXPECT_EQ(ReadNote(), note);
        EXPECT_TRUE(SessionService::Instance()->GetSession());
        // The first round sets the measure and so matches itself; only the second round can fail
        // the check below.
        if (!components) components = CountComponents();
        EXPECT_EQ(CountComponents(), *components);
    }
    EXPECT_TRUE(sdk && storeHelper);
    EXPECT_EQ(survivor->restarts, 2);
    EXPECT_THAT(errors, testing::IsEmpty());
    survivor->DestroyNow();

    // The restarted game takes taps.
    folder.Put("data/server/versions/debug.json", R"({"current": "999.0", "supported": "0.1"})");
    Restart();
    driver.WaitUntil([&] { return driver.Sees("Skip"); });
    driver.Wait(1);  // The card springs up first.
    driver.Tap("Skip");
    WaitForTheValley();
}

TEST_F(RestartTest, ARestartOvertakesASwitchOfTheSameFrame) {
    Boot();
    Service<Scenes>().LoadSingle(SceneDirector::SCENE_RESTART);
    // Both requests are made before a frame runs. The switch comes second and still must not win:
    // "game" is not loaded until the restart brings it.
    SceneDirector::Instance()->AsyncSwitchToScene("game");
    GetDriver().RunFrames();
    EXPECT_FALSE(Service<Scenes>().IsLoaded("game"));
    WaitForTheValley();
}

TEST_F(RestartTest, TheNextLaunchFindsWhatWasStagedAndWhatTheFeaturesHeld) {
    Boot();
    StageNote("staged");
    // Nothing commits the note explicitly, so it has to be written as the first game closes for
    // this boot.
    Boot();
    EXPECT_EQ(ReadNote(), "staged");

    const std::string held = "held";
    // Until save is called the note still reads "staged". Finding "held" after the next boot shows
    // that the callback ran and that what it wrote while saving was kept too.
    Service<SaveParticipants>().Add(SF_BEE, {.presence = [] { return SavePresence(); },
                                             .save = [held](bool, bool) { return StageNote(held), Json(); },
                                             .replace = [](const Json&) {},
                                             .clear = [] {}});
    Boot();
    EXPECT_EQ(ReadNote(), held);
}

TEST_F(RestartTest, APauseCommitsAndPlayGoesOnAfterIt) {
    Driver& driver = Boot();
    StageNote("before");
    driver.Pause();
    EXPECT_FALSE(FS::Transaction::IsOpen());
    EXPECT_TRUE(std::filesystem::exists(folder.Path("data/save.copy")));

    driver.Resume();
    StageNote("after");
    // Closed in the middle of a switch.
    SceneDirector::Instance()->AsyncSwitchToScene("game");
    Boot();
    EXPECT_EQ(ReadNote(), "after");
}

TEST_F(RestartTest, AnUnreadableSaveIsToldFromTheFirstFrameAndOkQuits) {
    // All three files are spoiled, so that none of them can stand in for another.
    for (const char* file : {"save.data", "save.copy", "save.bak"})
        folder.Put(std::string("data/") + file, "junk");
    Driver& driver = Launch();
    // Touches the broken save before the frames below are run, which must already show the dialog.
    ReadNote();
    driver.RunFrames();
    EXPECT_TRUE(driver.Sees("FatalDialog") && driver.Sees("loading_logo"));
    driver.Wait(1);
    Shot("fatal");

    driver.Tap("OK");
    EXPECT_FALSE(driver.IsRunning());
    EXPECT_EQ(driver.ExitCode(), 1);
}

TEST_F(RestartTest, ASaveThatFailsInARestartIsStillToldAndHelpOpensAMail) {
    Driver& driver = Boot();
    StageNote("lost");
    std::filesystem::remove(folder.Path("data/save.data"));
    // A directory under the save file's name cannot be replaced by a file, so the commit in the
    // restart really fails on disk.
    std::filesystem::create_directory(folder.Path("data/save.data"));
    Restart();
    driver.Wait(3);

    const Vec2 help = driver.Find("Help").rect.Center();
    std::vector<std::string> opened;
    // The tap on Help ends the program, so the list is copied out at each draw instead of being
    // read from the device afterwards.
    Engine::Current().On(Phase::Draw).Connect(*this, [&] { opened = driver.GetDevice().openedUrls; });
    driver.TapAt(help);
    EXPECT_THAT(opened, testing::ElementsAre(testing::StartsWith("mailto:")));
    EXPECT_EQ(driver.ExitCode(), 1);
}

}  // namespace
}  // namespace quoffles
