/*
 * Tests the banner that shows logged errors on screen to an admin. LogConsole draws it,
 * LogConsoleAdjuster sets its display mode, and SwitchErrorMode reports by its result whether a
 * console could be switched. The tests log an entry, run frames and read the banner's label.
 */
#include "sdk/admin/log_console.h"

#include "engine/text/label.h"
#include "sdk/admin/log_console_adjuster.h"
#include "sdk/facade/corvane.h"
#include "sdk/sdk.h"
#include "tests/support/widget_test.h"

namespace quoffles {
namespace {

class LogConsoleTest : public WidgetTest {
protected:
    /// The banner's text after a frame, or "".
    static std::string Shown() {
        RunFrames();
        const Label* label = Root().FindInChildren<Label>();
        return label ? label->PlainText() : "";
    }
};

TEST_F(LogConsoleTest, OnlyAnAdminSeesErrorsUntilATapOrForAWhile) {
    AddSdk(Root());
    Log::Error("hidden");
    EXPECT_EQ(Shown(), "");

    Corvane::SetAdmin(true);
    Log::Error("bad <b>kind</b>\nmore");
    Log::Warning("no error");
    // Just the first line of the message is shown, and its tags appear as typed instead of being
    // taken for markup. The later warning does not replace the error.
    EXPECT_EQ(Shown(), "bad <b>kind</b>");
    Tap({900, 50});
    EXPECT_EQ(Shown(), "");

    Log::Error("again");
    EXPECT_EQ(Shown(), "again");
    RunSeconds(10);
    EXPECT_EQ(Shown(), "");
}

TEST_F(LogConsoleTest, TheAdjusterSilencesAConsoleThatStartsLoud) {
    Root().AddChild("Console", [](Node& node) {
        node.Add<LogConsole>().SetDisplayMode(LogConsole::DisplayMode::Errors);
        // Added after the console was set to show errors, so the adjuster has a loud mode to undo.
        node.Add<LogConsoleAdjuster>();
    });
    Log::Error("hidden");
    EXPECT_EQ(Shown(), "");
}

TEST_F(LogConsoleTest, AMissingConsoleIsOnlyLogged) {
    Root().AddChild("Bare").Add<LogConsoleAdjuster>();
    EXPECT_THAT(TakeLog(LogType::Error), testing::ElementsAre(testing::HasSubstr("Bare")));
    EXPECT_FALSE(LogConsoleAdjuster::SwitchErrorMode(true));
    EXPECT_THAT(TakeLog(LogType::Warning), testing::SizeIs(1));
}

TEST_F(LogConsoleTest, AConsoleThatFailsDuringTheSwitchIsOnlyLogged) {
    const Handle<LogConsole> console = Root().AddChild("Console").Add<LogConsole>();
    // Destroys the console as soon as something is logged, which happens in the middle of the
    // switch. The failure is caught and ends in two warnings and a false result.
    Log::Stream().Connect(*console, [&](const LogEntry&) { console->DestroyNow(); });
    EXPECT_FALSE(LogConsoleAdjuster::SwitchErrorMode(true));
    EXPECT_THAT(TakeLog(LogType::Warning),
                testing::ElementsAre(testing::StartsWith("Got console exception: "),
                                     "The log console is not enabled"));
}

}  // namespace
}  // namespace quoffles
