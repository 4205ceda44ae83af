/*
 * Plays a script of commands against the game and returns the game's exit code. Main first adds
 * this game's own commands to the runner, then describes the command line. Once CommandLine hands
 * over the launch options, Drive opens the script, builds the driver and runs the commands.
 */
#include <fstream>
#include <iostream>

#include "app/quoffles_game.h"
#include "engine/base/text.h"
#include "engine/host/command_line.h"
#include "engine/platform/app_links.h"
#include "engine/runtime/service.h"
#include "play/camera/area_manager.h"
#include "tests/driver/object_taps.h"
#include "tests/driver/script.h"

namespace quoffles {
namespace {

int Drive(const ScriptRunner& runner, const DriveOptions& options, const std::string& scriptFile) {
    const bool fromStandardInput = scriptFile == "-";
    std::ifstream file;
    if (!fromStandardInput) {
        // Opened before the driver is built, so a wrong path fails without launching the game.
        file.open(scriptFile);
        if (!file) throw DriveError("Cannot read the script " + scriptFile);
    }

    Driver driver(QuofflesGame(), options);
    runner.Run(driver, fromStandardInput ? std::cin : file);
    // Closed before the check, so that exceptions logged during shutdown count too. The driver
    // still knows the exit code afterwards.
    driver.Close();
    RequireNoUncaught(driver);
    return driver.ExitCode();
}

int Main(int argc, char** argv) {
    ScriptRunner runner(std::cout);
    runner.Add("tap-object KIND",
               [](Driver& driver, const Arguments& args) { TapObject(driver, args.Text(0)); });
    runner.Add("look-at ID", [](Driver& driver, const Arguments& args) {
        AreaManager::Instance()->ShowTarget(FindObjectById(args.Text(0)).CursorPoint(), true);
        driver.RunFrames(2);
    });
    runner.Add("link URL", [](Driver& driver, const Arguments& args) {
        if (!Service<AppLinks>().Activate(args.Text(0)))
            throw DriveError("the link is refused: " + args.Text(0));
        driver.RunFrames(1);
    });
    DriveOptions options;
    std::string scriptFile;

    // The help text takes the usages at this point, so a command added to the runner later would
    // be missing from it.
    CommandLine commandLine("quoffles-drive",
                            "Plays Quoffles from a script, without a display. Commands:\n" + runner.Usages(),
                            "a throwaway folder");
    commandLine.Add("--seed", "N", "Seeds the game's chance (default: 0)", [&](const std::string& text) {
        const auto seed = ParseNumber<std::uint64_t>(text);
        if (!seed) throw DriveError('"' + text + "\" is no whole number from 0 up");
        options.seed = *seed;
    });
    commandLine.Add("script", "FILE", "One command a line; - for standard input",
                    [&](const std::string& text) { scriptFile = text; });

    return commandLine.Run(argc, argv, [&](const LaunchOptions& launch) {
        // Replaces only the launch part; a seed that the callback above has stored stays in place.
        options.launch = launch;
        return Drive(runner, options, scriptFile);
    });
}

}  // namespace
}  // namespace quoffles

int main(int argc, char** argv) {
    return quoffles::Main(argc, argv);
}
