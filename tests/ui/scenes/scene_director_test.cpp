/*
 * Checks scene switches, fades, saves and waiting texts by running real frames against a live
 * director. A component on the root of each registered scene appends its life steps to one string
 * owned by the fixture, and the end of a transaction adds "END " to the same string. The order of
 * words in that trace is therefore the order of events across all scenes. Switch starts an
 * operation, runs three frames and hands the trace back emptied, so each expectation covers one
 * switch alone.
 */
#include "ui/scenes/scene_director.h"

#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_group.h"
#include "save/texts/file_crypt.h"
#include "sdk/lang/lang.h"
#include "tests/support/save_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down its scene's life. A "!" marks a step at which no transaction was open.
class Witness final : public Component {
public:
    explicit Witness(std::string& trace) : m_Trace(trace) {}

private:
    void Note(std::string_view step) {
        m_Trace += fmt::format("{}.{}{} ", GetNode().Name(), step, FS::Transaction::IsOpen() ? "" : "!");
    }
    void Wake() override { Note("wake"); }
    void Start() override { Note("start"); }
    void Update() override {
        // Ordinary frames run with a transaction open and would flood the trace, so they stay
        // silent. An update that slips into the gap without one would show up as "update!" and
        // break the expected string.
        if (!FS::Transaction::IsOpen()) Note("update");
    }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnDestroy() override { Note("gone"); }

    std::string& m_Trace;
};

class SceneDirectorTest : public SaveTest {
protected:
    SceneDirectorTest() {
        for (const char* name : {"boot", "game", "travel", "shared", "dialogs"}) {
            m_Scenes.Register(name, [this](Node& root) { root.Add<Witness>(m_Trace); });
        }
        // The first scene, the director and two frames come before the trace is cleared, so their
        // wakes and starts don't leak into the first expectation of a test.
        Await(m_Scenes.LoadSingle("boot"));
        m_Director = SceneDirector::AddTo(Root());
        RunFrames(2);
        FS::Transaction::evEnded().Connect(*this, [this] { m_Trace += "END "; });
        m_Trace.clear();
    }
    ~SceneDirectorTest() override {
        // The witnesses hold a reference to m_Trace, which dies with this fixture, while the
        // scenes belong to a service. Destroying them here lets their last "gone" be written while
        // the string still exists. A root without a witness is passed over.
        for (Node* root : m_Scenes.Roots()) {
            if (auto* witness = root->Get<Witness>()) witness->DestroyNow();
        }
    }

    std::string Switch(std::string name, bool keepScene = false, bool debug = false) {
        const auto operation = m_Director->AsyncSwitchToScene(std::move(name), {}, keepScene, debug);
        RunFrames(3);
        EXPECT_TRUE(operation->IsDone());
        // Empties the trace as it returns it, so two switches in a row can be compared separately.
        return std::exchange(m_Trace, {});
    }

    bool IsCovered() const { return m_Director->Ground().IsActive(); }
    float GroundOpacity() const { return m_Director->Ground().Require<WidgetGroup>().Opacity(); }

    std::string m_Trace;
    Scenes& m_Scenes = Service<Scenes>();
    Handle<SceneDirector> m_Director;
};

TEST_F(SceneDirectorTest, NothingStartsOrUpdatesWhileASwitchHasTheTransactionClosed) {
    // With debug on, the first switch also brings in dialogs and shared. All three wake before
    // "END", and none starts until after it.
    EXPECT_EQ(Switch("game", false, true),
              "boot.gone dialogs.wake shared.wake game.wake END dialogs.start shared.start game.start ");
    std::vector<std::string> reports;
    for (const SentEvent& event : TakeEvents())
        reports.push_back(event.name + " " + event.parameters[0].second);
    EXPECT_THAT(reports, ElementsAre("FS_DirectorStartLoading dialogs", "FS_DirectorEndLoading dialogs",
                                     "FS_DirectorStartLoading shared", "FS_DirectorEndLoading shared",
                                     "FS_DirectorStartLoading game", "FS_DirectorEndLoading game"));

    // Now that dialogs and shared are loaded, just the target is replaced. It wakes in the gap
    // after "END", hence the "!", and starts once a transaction is open again.
    EXPECT_EQ(Switch("travel"), "game.gone END travel.wake! travel.start ");
    EXPECT_EQ(m_Scenes.Active().Name(), "travel");
    // The same kind of switch without the debug flag sends no loading events.
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_THAT(TakeErrorReports(), IsEmpty());
}

TEST_F(SceneDirectorTest, AKeptSceneGoesLastUnlessItIsTheTarget) {
    Switch("game");
    m_Director->evWillUloadScene.Connect(*this, [&](const std::string& scene) { m_Trace += scene + "? "; });
    // The kept scene is announced first but destroyed last, after the new one has started.
    EXPECT_EQ(Switch("travel", true), "game? travel.wake END travel.start game.gone ");
    // Travel is both the old scene and the target here, so keepScene has no effect: the old copy
    // goes before the new one wakes, as in a plain switch.
    EXPECT_EQ(Switch("travel", true), "travel? travel.gone END travel.wake! travel.start ");
}

TEST_F(SceneDirectorTest, ARefusedSwitchLeavesTheRunningOneAlone) {
    EXPECT_THROW(m_Director->AsyncSwitchToScene("shared"), std::invalid_argument);
    m_Director->AsyncSwitchToScene("game", 7);
    // The first switch is still under way because no frame has run since. The refused call must
    // not leave its 8 behind, which the check for 7 below proves.
    EXPECT_THAT([&] { m_Director->AsyncSwitchToScene("travel", 8); },
                testing::ThrowsMessage<std::logic_error>("Another scene is already being loaded"));
    RunFrames(2);
    EXPECT_EQ(m_Scenes.Active().Name(), "game");
    EXPECT_EQ(std::any_cast<int>(m_Director->sceneLoadParams), 7);

    // Through a fade the refusal is dropped, and the screen stays covered.
    m_Director->SwitchToScene("nowhere", false);
    RunSeconds(2);
    EXPECT_TRUE(IsCovered());
}

TEST_F(SceneDirectorTest, StagedSavesReachTheDiskEveryTenSecondsAndAtAPause) {
    const std::string file = m_Files.DataPath("save.data");
    FileCrypt::WriteAllText("save/a", "1");
    // Looking at 9.5 s and again at 10.5 s leaves half a second on either side of the ten for
    // frames already run during set-up.
    RunSeconds(9.5);
    EXPECT_FALSE(m_Files.Exists(file));
    RunSeconds(1);
    const Bytes first = m_Files.Read(file);

    FileCrypt::WriteAllText("save/a", "2");
    // No frame runs between the write and the pause, so the changed file can come from the pause
    // alone.
    Engine::Current().SetPaused(true);
    EXPECT_NE(m_Files.Read(file), first);
}

TEST_F(SceneDirectorTest, EveryPauseHookMaySaveAndWhatItStagesIsCommitted) {
    Switch("travel");
    Engine::Current().SetPaused(true);
    // The first "END" commits what was staged before the pause. The hooks then run inside a new
    // transaction, as the missing "!" shows, and the second "END" commits what they staged.
    EXPECT_EQ(std::exchange(m_Trace, {}), "END dialogs.pause shared.pause travel.pause END ");
    EXPECT_FALSE(FS::Transaction::IsOpen());

    Engine::Current().SetPaused(false);
    // No "!" here either: a transaction is open again before the resume hooks run.
    EXPECT_EQ(m_Trace, "dialogs.resume shared.resume travel.resume ");
}

TEST_F(SceneDirectorTest, ASwitchWaitsForTheCurtainsAndFadesTakeTurns) {
    SceneDirector::FadeOut();
    EXPECT_FALSE(IsCovered()) << "nothing to do before the first fade-in";
    SceneDirector::FadeIn();
    // A second request during a running fade-in neither restarts nor lengthens it: the cover is
    // still there at 0.7 s and gone by 0.85 s.
    SceneDirector::FadeIn();
    RunSeconds(0.7);
    EXPECT_TRUE(IsCovered());
    RunSeconds(0.15);
    EXPECT_FALSE(IsCovered());

    m_Director->SwitchToScene("game", true);
    // After 0.25 s the old scene is still loaded because the cover is not yet complete. At 0.4 s
    // the target is in.
    RunSeconds(0.25);
    EXPECT_TRUE(m_Scenes.IsLoaded("boot"));
    RunSeconds(0.15);
    EXPECT_TRUE(m_Scenes.IsLoaded("game"));

    // Both wait for the fade-in that is running, and the last one asked for holds.
    SceneDirector::FadeOut();
    SceneDirector::FadeIn();
    SceneDirector::FadeOut();
    RunSeconds(3);
    EXPECT_TRUE(IsCovered());
    // The ground is active during a fade too, so IsCovered alone would accept a half transparent
    // cover. Full opacity shows that the fade-out finished.
    EXPECT_EQ(GroundOpacity(), 1);
}

TEST_F(SceneDirectorTest, TheWaitingTextsAlternateUntilThereIsProgress) {
    SceneDirector::ShowPreload();
    const Label& waiting = *m_Director->WaitText();
    const Image& bar = *m_Director->LoadProgress();
    // This offset puts the three readings at 1, 3 and 5 s, away from the moments at which the text
    // changes.
    RunSeconds(1);
    for (const char* key : {"load_wait1", "load_wait2", "load_wait1"}) {
        EXPECT_EQ(waiting.Text(), Lang::GetString(key));
        RunSeconds(2);
    }

    SceneDirector::SetLoadProgress(0.25f, "1/4 Kb");
    RunFrames();
    EXPECT_FALSE(waiting.IsLive());
    EXPECT_TRUE(bar.IsLive());
    EXPECT_EQ(bar.Fill(), 0.25f);
    EXPECT_EQ(m_Director->LoadText()->Text(), "1/4 Kb");

    SceneDirector::HideLoadProgress();
    RunSeconds(2.2);
    EXPECT_TRUE(waiting.IsLive());
    EXPECT_FALSE(bar.IsLive());
}

TEST_F(SceneDirectorTest, AMissingPartIsLoggedAndDoesNoHarm) {
    m_Director->SetCustomLoaderName("Gone");
    SceneDirector::ShowPreload();
    RunFrames();
    // One missing part gives exactly one log entry, with the custom loader name as the start of
    // the path. The two calls after it must cope without the bar.
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("not found obj by n='Gone/Progress/Fill'"));
    SceneDirector::SetLoadProgress(1, "");
    SceneDirector::HideLoadProgress();
}

}  // namespace
}  // namespace quoffles
