/*
 * Checks the dialog that a stopping error raises: its texts in the shipped languages, its
 * callbacks, its delivery and its failure. The tests raise the error through Stop, then look at
 * the dialogs a host recorded or at the engine's exit code.
 */
#include "sdk/lang/lang.h"
#include "tests/support/save_test.h"

namespace quoffles {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class FatalDialogTest : public SdkTest {
protected:
    static void Stop() { FS::Transaction::LogError("trouble", "", /*stop=*/true); }
};

TEST_F(FatalDialogTest, OffersHelpAndQuitsWhenClosed) {
    FatalDialogRecorder host;
    for (const Lang::Locale locale : Lang::ShippedLocales()) {
        Lang::SetLocale(locale);
        Stop();
    }
    const std::vector<FS::FatalDialog> dialogs = host.Take();
    ASSERT_THAT(dialogs, SizeIs(Lang::ShippedLocales().size()));
    for (const FS::FatalDialog& dialog : dialogs) {
        EXPECT_THAT((std::vector{dialog.title, dialog.message, dialog.okLabel, dialog.helpLabel}),
                    testing::Each(testing::Not(testing::StartsWith("#"))));
    }

    dialogs[0].onHelp();
    EXPECT_THAT(m_Device.openedUrls, testing::ElementsAre(testing::StartsWith("mailto:")));
    // Asking for help must leave the game running; closing the dialog is what sets the exit code.
    EXPECT_FALSE(Engine::Current().ExitCode());
    dialogs[0].onClosed();
    EXPECT_EQ(Engine::Current().ExitCode(), 1);
}

TEST_F(FatalDialogTest, WaitsForAHostAndOutlivesIt) {
    Stop();
    // The first host gets a dialog raised before it existed. As nobody closed that dialog, the
    // second host gets it again, but each host only once.
    for (int hosts = 0; hosts < 2; ++hosts) {
        RunFrames(3);
        FatalDialogRecorder host;
        RunFrames();
        EXPECT_THAT(host.Take(), SizeIs(1));
        RunFrames(3);
        EXPECT_THAT(host.Take(), IsEmpty());
    }
}

TEST_F(FatalDialogTest, QuitsWhenItCannotBeShown) {
    struct BrokenHost final : Object, FS::FatalDialogHost {
        void ShowFatalDialog(FS::FatalDialog) override { throw std::runtime_error("no canvas"); }
    } host;
    Port<FS::FatalDialogHost>::Provide(host);
    Stop();
    EXPECT_EQ(Engine::Current().ExitCode(), 1);
}

}  // namespace
}  // namespace quoffles
