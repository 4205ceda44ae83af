/*
 * Drives the content download of Images against a fake source, with the loading screen and the
 * retry panel in place. Signals are written as words into one trace, and TakeTrace empties it, so
 * a check covers only what has happened since the last one. The tests vary the player's level or
 * experience, the sizes to fetch and the number of failures; these decide whether play goes on,
 * waits under a cover or stops at a dialog.
 */
#include "core/values/requirement_ports.h"
#include "engine/base/port.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "tests/support/fake_content.h"
#include "tests/support/memory_storage.h"
#include "tests/support/save_test.h"
#include "ui/images/failure_load_cache.h"
#include "ui/images/images.h"
#include "ui/loading/preload_image.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The level is the one fact that tests change; comfort and storage stay at 0.
class FakePlayer final : public Object, public PlayerFacts {
public:
    int level = 1;

    int PlayerLevel() const override { return level; }
    int PlayerComfort() const override { return 0; }
    int CountInStorage(std::string_view /*kind*/) const override { return 0; }
};

// Reports a level import that never finishes, which keeps the player waiting.
class LevelOnItsWay final : public Object, public LevelImportStatus {
public:
    bool IsLevelLoaded() const override { return false; }
};

/// The provider with its retry panel, over a director whose loading screen shows the progress.
class ImagesDownloadTest : public SaveTest {
protected:
    ImagesDownloadTest() {
        m_Director = SceneDirector::AddTo(Root());
        Root().AddChild("Boot").Add<PreloadImage>();
        RunFrames(2);
    }

    Images& StartImages() {
        Images& images = Root().AddChild("Images").Add<Images>();
        for (auto [signal, name] : {std::pair{&images.evImagesCacheError, "error "},
                                    {&images.evImagesCacheNotReady, "not-ready "},
                                    {&images.evImagesCacheLoaded, "loaded "},
                                    {&images.evDownloadBegan, "began "},
                                    {&images.evDownloadEnded, "ended "},
                                    {&images.evDownloadFailed, "failed "}}) {
            // Connected before the next frame runs, so the first attempt is traced from its
            // beginning. The name is copied into the lambda, because the loop's variables are gone
            // by the time a signal comes.
            signal->Connect(*this, [this, name] { m_Trace += name; });
        }
        // The panel gets a bare node as its dialog, holding only the retry action, so a test can
        // call that action without a button on the screen.
        m_Panel =
            Root().AddChild("Errors").Add<FailureLoadCache>(images, [](Node& parent, auto retry) -> Node& {
                Node& dialog = parent.AddChild("ContentError");
                dialog.Add<RetryButton>(std::move(retry));
                return dialog;
            });
        return images;
    }

    struct RetryButton final : Component {
        explicit RetryButton(std::function<void()> retry) : tap(std::move(retry)) {}
        std::function<void()> tap;
    };

    int Dialogs() const { return static_cast<int>(Root().Find("Errors")->ChildCount()); }
    // Works only while a dialog is up: otherwise Find gives null and there is nothing to tap.
    void TapRetry() const { Root().Find("Errors/ContentError")->Require<RetryButton>().tap(); }
    std::string TakeTrace() { return std::exchange(m_Trace, {}); }
    bool ShowsProgress() const { return m_Director->LoadProgress()->IsLive(); }

    FakeContent& m_Content = Provide<ContentSource, FakeContent>();
    // Present in every test, but it counts only where a test provides it to the port.
    FakePlayer m_Player;
    Handle<SceneDirector> m_Director;
    Handle<FailureLoadCache> m_Panel;
    std::string m_Trace;
};

TEST_F(ImagesDownloadTest, WithNothingToDownloadTheContentIsReadyAtOnce) {
    const Images& images = StartImages();
    // Even with nothing to fetch, the content becomes ready only once frames have run.
    EXPECT_FALSE(images.IsReady());
    RunFrames(2);
    EXPECT_TRUE(images.IsReady());
    EXPECT_FALSE(images.IsLoadError());
    EXPECT_EQ(TakeTrace(), "began ended loaded ");
    EXPECT_THAT(m_Content.downloaded, testing::IsEmpty());
}

TEST_F(ImagesDownloadTest, APlayerWaitingForALevelSeesTheProgressInKilobytes) {
    LevelOnItsWay level;
    Port<LevelImportStatus>::Provide(level);
    m_Content.sizes = {{"Icon", 3'000'000}};
    m_Content.downloadSeconds = 1;
    SceneDirector::ShowPreload();
    const Images& images = StartImages();
    RunFrames(3);
    EXPECT_TRUE(ShowsProgress());
    // 3,000,000 bytes are 2929 whole kilobytes of 1024. Half of that is 1464.5, which reads as
    // 1465.
    EXPECT_EQ(m_Director->LoadText()->Text(), "1465/2929 Kb");
    EXPECT_EQ(m_Director->LoadProgress()->Fill(), 0.5f);

    RunSeconds(1.2);
    EXPECT_TRUE(images.IsReady());
    EXPECT_THAT(TakeLog(LogType::Info), Contains("Loaded ext:Icon"));
    RunSeconds(0.3);
    EXPECT_FALSE(ShowsProgress());
    EXPECT_EQ(TakeTrace(), "began ended loaded ");
}

TEST_F(ImagesDownloadTest, ABeginnerPlaysOnAfterAFailureAndIsAskedAgainAtLevelTwo) {
    Port<PlayerFacts>::Provide(m_Player);
    m_Content.sizes = {{"lowRes", 10}, {"Icon", 10}, {"Image", 10}};
    m_Content.failures = 1;
    const Images& images = StartImages();
    RunSeconds(2);
    // Ready and in error at the same time: a beginner may play on. The trace has neither "failed"
    // nor "error", so the panel has nothing to answer.
    EXPECT_TRUE(images.IsReady());
    EXPECT_TRUE(images.IsLoadError());
    EXPECT_THAT(m_Content.downloaded, ElementsAre("lowRes")) << "the rest waits for the next attempt";
    EXPECT_EQ(TakeTrace(), "began ended loaded ");

    // The valley is in view when the content is needed: the panel covers it for the download, and uncovers
    // it afterwards.
    SceneDirector::FadeIn();
    RunSeconds(1);
    ASSERT_FALSE(SceneDirector::IsCovered());
    // Nothing but the level changes here; the provider notices it within the next frames and
    // starts the download that it had put off.
    m_Player.level = 2;
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "not-ready began ");
    EXPECT_TRUE(SceneDirector::IsCovered());
    EXPECT_FALSE(images.IsReady());
    EXPECT_TRUE(ShowsProgress());

    RunSeconds(3);
    EXPECT_TRUE(images.IsReady());
    EXPECT_FALSE(images.IsLoadError());
    EXPECT_FALSE(SceneDirector::IsCovered());
    // The list holds attempts, not successes: lowRes stands in it twice, once for the failed try
    // and once for the good one.
    EXPECT_THAT(m_Content.downloaded, ElementsAre("lowRes", "lowRes", "Icon", "Image"));
    EXPECT_EQ(TakeTrace(), "ended loaded ");

    m_Player.level = 3;
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "") << "all is there";
}

TEST_F(ImagesDownloadTest, AFailureLaterOnStopsThePlayerUntilARetrySucceeds) {
    m_Player.level = 2;
    Port<PlayerFacts>::Provide(m_Player);
    m_Content.sizes = {{"Music", 10}};
    // One failure is for the first attempt and one for the Preload call below, so the retry is the
    // first to succeed.
    m_Content.failures = 2;
    Images& images = StartImages();
    RunSeconds(2);
    EXPECT_FALSE(images.IsReady());
    EXPECT_TRUE(images.IsLoadError());
    EXPECT_EQ(TakeTrace(), "began failed error ");
    EXPECT_TRUE(SceneDirector::IsCovered());
    EXPECT_EQ(Dialogs(), 1);

    // A second error while the message is up changes nothing.
    images.Preload(false, false);
    RunSeconds(2);
    EXPECT_EQ(TakeTrace(), "began failed error ");
    EXPECT_EQ(Dialogs(), 1);

    TapRetry();
    // The tap takes the dialog away within a frame, well before the download is over.
    RunFrames();
    EXPECT_EQ(Dialogs(), 0);
    RunSeconds(2);
    EXPECT_TRUE(images.IsReady());
    // By the end all four kinds of content have been cleared, once each, although only Music has
    // anything to download here.
    EXPECT_THAT(m_Content.cleared, ElementsAre("lowRes", "Icon", "Music", "Image"));
    EXPECT_EQ(TakeTrace(), "began ended loaded ");
    EXPECT_FALSE(SceneDirector::IsCovered());
}

TEST_F(ImagesDownloadTest, AnExperiencedPlayerWaitsForTheDownloadAndTheLevelUncoversTheScreen) {
    MemoryStorage storage;
    // No player facts are provided in this test; the stored count speaks for the player's
    // experience instead.
    storage.counts["Exp"] = 150;
    Port<IStorage>::Provide(storage);
    // The cover is put up here and not by the panel, and it must still be there at the end.
    SceneDirector::FadeOut();
    m_Content.sizes = {{"Image", 10}};
    const Images& images = StartImages();
    RunSeconds(2);
    EXPECT_TRUE(images.IsReady());
    // The second "began" is the panel's answer to the first "not-ready". It does not answer the
    // second one, or a third round would follow.
    EXPECT_EQ(TakeTrace(), "began not-ready ended began not-ready ended loaded ") << "the panel answers once";
    // Two rounds but one download: the second round finds the picture already there.
    EXPECT_THAT(m_Content.downloaded, ElementsAre("Image"));
    EXPECT_TRUE(SceneDirector::IsCovered()) << "the level on its way uncovers it";
}

}  // namespace
}  // namespace quoffles
