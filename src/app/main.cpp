/*
 * Hands the process arguments to the engine's command line, which runs the game in a window and
 * supplies the exit code.
 */
#include "app/quoffles_game.h"
#include "engine/host/command_line.h"
#include "engine/host/window_host.h"

int main(int argc, char** argv) {
    using namespace quoffles;
    CommandLine commandLine("quoffles", "A hedgehog clears, farms and rebuilds a valley.");
    return commandLine.Run(argc, argv,
                           [](const LaunchOptions& options) { return RunInWindow(QuofflesGame(), options); });
}
