#pragma once

#include <functional>
#include <string>

#include "engine/host/launch_options.h"
#include "engine/tasks/task.h"

namespace quoffles {

/// All that a host knows of the game that it runs, so that the window and the test driver run the same.
struct Game {
    std::string title;
    /// Called before the first frame, once the host's services are there. It registers the scenes and
    /// returns the load of the first one. If it throws or that load fails, the launch has failed.
    std::function<Task<>(const LaunchOptions&)> start;
};

}  // namespace quoffles
