/*
 * Checks the start-up download of content: what it fetches, which analytics events it sends and
 * how it recovers from a failure. The preloader starts by itself once time runs, and Preload
 * starts it again. The fixture writes the three download signals into one string, so a test can
 * compare their order as well as their number.
 */
#include "ui/loading/preload_image.h"

#include "tests/support/fake_content.h"
#include "tests/support/sdk_test.h"

namespace quoffles {
namespace {

using testing::Contains;
using testing::ElementsAre;

class PreloadImageTest : public SdkTest {
protected:
    PreloadImageTest() {
        m_Preloader.evDownloadBegan.Connect(*this, [this] { m_Indicator += "began "; });
        m_Preloader.evDownloadEnded.Connect(*this, [this] { m_Indicator += "ended "; });
        m_Preloader.evDownloadFailed.Connect(*this, [this] { m_Indicator += "failed "; });
    }

    PreloadImage& m_Preloader = Root().AddChild("Boot").Add<PreloadImage>();
    std::string m_Indicator;
};

TEST_F(PreloadImageTest, ShippedContentNeedsNoDownload) {
    RunSeconds(0.5);
    EXPECT_TRUE(PreloadImage::IsReady());
    EXPECT_THAT(TakeEvents(), ElementsAre(SentEvent{"ImagesAlreadyLoaded"}));
    EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
    // With nothing to fetch, no indicator may flash up, so not even the began signal is sent.
    EXPECT_EQ(m_Indicator, "");
}

TEST_F(PreloadImageTest, OnlyWhatIsMissingIsDownloadedAndItsTimeIsReportedCoarsely) {
    // Provided before the first frame, so that the preloader's own first run already meets this
    // source.
    FakeContent& content = Provide<ContentSource, FakeContent>();
    RunSeconds(0.5);
    // Discards the events of that first run, which found nothing to download.
    TakeEvents();
    // The time is rounded to its leading digit: 37 gives 40 and 24 gives 20, while from a hundred
    // on the step is a hundred, so 151 gives 200 and 130 gives 100.
    const std::pair<double, const char*> cases[] = {{37, "40"}, {24, "20"}, {151, "200"}, {130, "100"}};
    for (const auto& [seconds, reported] : cases) {
        content.sizes = {{"Preload", 5 << 20}};
        m_Preloader.Preload(false);
        EXPECT_FALSE(PreloadImage::IsReady());
        // The fake's download takes some seconds of its own. Skipping only the rest makes the
        // total come to `seconds`.
        m_Device.Skip(seconds - content.downloadSeconds);
        RunSeconds(1);

        EXPECT_TRUE(PreloadImage::IsReady());
        // Takes the list and leaves it empty, so that the next case sees only its own downloads.
        EXPECT_THAT(std::exchange(content.downloaded, {}), ElementsAre("Preload"));
        EXPECT_THAT(TakeEvents(), ElementsAre(SentEvent{"ImagesLoadStarted"},
                                              SentEvent{"ImagesLoadFinished", {{"time", reported}}}));
        // 5 << 20 bytes are 5120 KB, so this is the message from half way.
        EXPECT_THAT(TakeLog(LogType::Info), Contains("Downloading update 2560KB/5120KB"));
        EXPECT_EQ(std::exchange(m_Indicator, {}), "began ended ");
    }
}

TEST_F(PreloadImageTest, AFailureEndsTheRunAndARestartBeginsFromNothing) {
    FakeContent& content = Provide<ContentSource, FakeContent>();
    content.sizes = {{"SFX", 10}, {"Preload", 10}};
    // Only the first download fails. The run must stop there, without going on to Preload.
    content.failures = 1;
    RunSeconds(5);
    EXPECT_TRUE(m_Preloader.IsLoadError());
    EXPECT_FALSE(PreloadImage::IsReady());
    EXPECT_THAT(TakeEvents("ImagesLoadError"),
                ElementsAre(EventParameters{{"Label", "SFX"}, {"OperationException", "The line is dead"}}));

    m_Preloader.Preload(true);
    EXPECT_FALSE(m_Preloader.IsLoadError());
    RunSeconds(2);
    EXPECT_TRUE(PreloadImage::IsReady());
    // A restart with true clears every label first, including those that had nothing to download.
    EXPECT_THAT(content.cleared, ElementsAre("SFX", "Preload", "lowRes", "Icon", "Music", "Image"));
    // SFX is there twice, for the failed attempt and the second one, whereas Preload is first
    // tried after the restart.
    EXPECT_THAT(content.downloaded, ElementsAre("SFX", "SFX", "Preload"));
    EXPECT_EQ(m_Indicator, "began failed began ended ");
}

}  // namespace
}  // namespace quoffles
