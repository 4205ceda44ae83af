/*
 * Switches the log console between showing errors and showing nothing. Wake puts the console of
 * its own node into the quiet mode, then waits for admin activation to turn errors on.
 * SwitchErrorMode acts on the console that is registered as running at the time of the call.
 */
#include "sdk/admin/log_console_adjuster.h"

#include "engine/scene/node.h"
#include "sdk/admin/log_console.h"
#include "sdk/facade/corvane.h"

namespace quoffles {

namespace {

using DisplayMode = LogConsole::DisplayMode;

std::string_view NameOf(DisplayMode mode) {
    return mode == DisplayMode::Errors ? "errors" : "none";
}

void SwitchMode(const Handle<LogConsole>& console, DisplayMode wanted) {
    Log::Info("The log console is to show {}, and shows {}", NameOf(wanted),
              NameOf(console->GetDisplayMode()));
    if (console->GetDisplayMode() == wanted) return;
    // The console reads its mode in OnEnable, so it has to go off and on again for the new mode to
    // count. Setting the mode between the two steps is what makes the restart pick it up.
    console->SetEnabled(false);
    console->SetDisplayMode(wanted);
    console->SetEnabled(true);
    Log::Info("The log console now shows {}", NameOf(wanted));
}

}  // namespace

bool LogConsoleAdjuster::SwitchErrorMode(bool enable) {
    if (const Handle<LogConsole> console = LogConsole::Running()) {
        try {
            SwitchMode(console, enable ? DisplayMode::Errors : DisplayMode::None);
            return true;
        } catch (const std::exception& error) {
            // An exception does not leave this function: the path goes on to the second warning
            // and returns false.
            Log::Warning("Got console exception: {0}", error.what());
        }
    }
    Log::Warning("The log console is not enabled");
    return false;
}

void LogConsoleAdjuster::Wake() {
    const auto* console = GetNode().Get<LogConsole>();
    if (!console) {
        Log::Error("There is no log console on '{}', this={}", GetNode().Name(), ToString());
        return;
    }
    if (console->GetDisplayMode() != DisplayMode::None) {
        Log::Info("The log console was expected to show none at the start");
        // This works through LogConsole::Running, so the console must already be enabled by now.
        SwitchErrorMode(false);
    }
    Corvane::OnAdminActivated(*this, [] { SwitchErrorMode(true); });
}

}  // namespace quoffles
